// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Where the running program and its parts are installed: its own folder, the libraries and
// helper programs it starts, the read-only data. The POSIX backend answers from the running
// executable's path and the installation's layout the build was configured with.
#include <string>
#include <vector>

namespace padix::platform {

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

}  // namespace padix::platform
