// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The drive letters of PADIX.INI: where a template's "C:\..." names are found on this machine.
#include <string>

#include "common/path_resolver.h"
#include "platform/profile.h"

namespace padix {

// Drive letters from section "Drives" of a profile file (PADIX.INI): a key "C" or "C:" maps the
// drive to the folder of its value ("~" at the start stands for $HOME). Returns the number of
// drives set.
int load_drives(PathResolver& resolver, platform::ProfileFiles& profiles, const std::string& ini_file);

}  // namespace padix
