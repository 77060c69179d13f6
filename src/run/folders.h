// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Where the program keeps its files: the user's Padix folder (PADIX.INI, MACROS.INI, page
// models, the undo copy) and the read-only installation files (icones, the manual).
#include <string>
#include <vector>

namespace padix::run {

// The folder of the running executable.
std::string carpeta_executable();

// The installation's data folder: <exe>/../share/padix when installed, else the data/ folder
// of the source tree the program was built from.
std::string carpeta_instal_lacio(const std::string& exe_folder);

// The user's Padix folder: the executable's own folder when it holds a PADIX.INI and can be
// written, else $XDG_CONFIG_HOME/padix (~/.config/padix), created on first start and seeded
// with the installation's top-level files that are not there yet. Empty when none can be made.
std::string carpeta_padix(const std::string& exe_folder, const std::string& install_folder);

// A read-only installation file ("icones/zeta.gif"): in the Padix folder first, then in the
// installation. The Padix folder's path when neither has it.
std::string fitxer_instal_lacio(const std::string& padix_folder, const std::string& install_folder,
                                const std::string& relative);

// The user manual's folder: the installation's "manual", else the sources' docs/manual.
std::string carpeta_manual(const std::string& install_folder);

}  // namespace padix::run
