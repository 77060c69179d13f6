// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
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

  // The folder relative names are read from. It is the process's current folder, because the
  // programs a template starts inherit it, as they did on Windows.
  std::string working_folder() const;
  // Makes `folder` (resolved) the working folder; false when it cannot be entered.
  bool set_working_folder(const std::string& folder) const;

 private:
  std::map<char, std::string> drives_;
};

}  // namespace padix
