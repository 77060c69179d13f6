// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The recovery copy: unsaved editor work written into the user's Padix folder when the program
// is ended from outside (a logout, Ctrl+C in a terminal), and offered at the next start.
#include <string>

#include "files/template_file.h"

namespace padix {

inline constexpr const char* kRecoveryCopy = "recuperacio.pxw";
// Beside it: the template's own file name and folder, one to a line (UTF-8).
inline constexpr const char* kRecoveryNames = "recuperacio.txt";

// Writes the open template as the recovery copy. False when it could not be written.
bool desa_recuperacio(FileContext& c);

// True when a recovery copy waits in the Padix folder.
bool hi_ha_recuperacio(const std::string& padix_folder);

// Asks whether to take the waiting copy back (Yes / No). Yes loads it under the template's own
// name and folder, modified; No throws it away. Without an answer (the program ends while it
// asks) the copy stays for the next start. True when the copy was loaded.
bool ofereix_recuperacio(FileContext& c);

}  // namespace padix
