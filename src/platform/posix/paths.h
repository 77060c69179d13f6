#pragma once
// File names as templates carry them (made on Windows: "\" or "/", drive letters, any case)
// mapped onto files that exist on this machine.
#include <map>
#include <string>
#include <vector>

#include "platform/profile.h"

namespace padix::platform {

// Absolute when the second character is ":" (a drive) or the name starts with "/".
bool is_absolute_name(const std::string& name);

// The part after the last "\" or "/".
std::string file_part(const std::string& name);
// The part before the last "\" or "/", without it; empty when there is none.
std::string folder_part(const std::string& name);

// folder + "\" + name as the program joins them; "/" is used as the separator on this system.
std::string join_name(const std::string& folder, const std::string& name);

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

// The folder of the running program, without a final "/"; empty when it cannot be told.
std::string executable_folder();

// Where to look for a library the program loads by name, best first: the installation's
// library folder relative to the program (<libdir>/padix), the build tree's ../lib, the
// program's own folder, then the bare name (the run path and the system's search). A name with
// a "/" is taken as it stands.
std::vector<std::string> library_candidates(const std::string& name);

// A helper program the program starts (padix-reader, padix-wmf-render): in an installation it
// sits with the libraries (<libdir>/padix), in the build tree beside the program. Its path,
// the build tree's when neither holds it; empty when the program's folder cannot be told.
std::string helper_program(const std::string& name);

// The installation's data folder relative to the program's folder (share/padix).
std::string installed_data_folder(const std::string& exe_folder);

// The resolver the program uses; start-up fills in the drives.
PathResolver& path_resolver();

// Drive letters from section "Drives" of a profile file (PADIX.INI): a key "C" or "C:" maps the
// drive to the folder of its value ("~" at the start stands for $HOME). Returns the number of
// drives set.
int load_drives(PathResolver& resolver, ProfileFiles& profiles, const std::string& ini_file);

}  // namespace padix::platform
