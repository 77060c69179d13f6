// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "files/drives.h"

#include <cctype>
#include <cstdlib>

#include "common/text.h"

namespace padix {

int load_drives(PathResolver& resolver, platform::ProfileFiles& profiles, const std::string& ini_file) {
  int set = 0;
  for (const std::string& key : profiles.keys(ini_file, "Drives")) {
    const std::string letter = trim(key);
    const bool drive_name = (letter.size() == 1 || (letter.size() == 2 && letter[1] == ':')) &&
                            std::isalpha(static_cast<unsigned char>(letter[0]));
    if (!drive_name) continue;
    std::string folder = trim(profiles.read_string(ini_file, "Drives", key, "", 1024));
    if (folder.empty()) continue;
    if (folder[0] == '~') {
      const char* home = std::getenv("HOME");
      if (home) folder = std::string(home) + folder.substr(1);
    }
    resolver.set_drive(letter[0], folder);
    ++set;
  }
  return set;
}

}  // namespace padix
