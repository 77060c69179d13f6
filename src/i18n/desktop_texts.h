// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Texts of the desktop's helpers (the manual's viewer, the text editor for PADIX.INI) that have
// no number in the message table, in the current language.
#include <string>

namespace padix {

// The manual could not be shown: no web browser or no xdg-open.
std::string text_ajuda_no_oberta(const std::string& file);
// PADIX.INI could not be opened: no text editor or no xdg-open.
std::string text_ini_no_obert(const std::string& file);

}  // namespace padix
