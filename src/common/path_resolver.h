#pragma once
// File names as templates carry them (made on Windows: "\" or "/", drive letters, any case)
// mapped onto files that exist on this machine.
#include <map>
#include <string>

namespace padix {

class PathResolver {
 public:
  // Drive letter (upper case) to a folder; letters without an entry map to "/".
  void set_drive(char letter, const std::string& folder);

  // A local path for the name: separators converted, the drive mapped, then each component
  // matched exactly or else without regard to case. When a component has no match the rest is
  // kept as written, so the result names where the file would be.
  std::string resolve(const std::string& name) const;

 private:
  std::map<char, std::string> drives_;
};

}  // namespace padix
