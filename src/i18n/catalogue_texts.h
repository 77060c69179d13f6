// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Texts of the programs catalogue (MACROS.INI) in the current language.
#include <string>

namespace padix {

// Beside a catalogue entry whose program is not on this computer.
std::string text_programa_no_instal_lat();
// Its tooltip: what was looked for.
std::string text_programa_no_trobat(const std::string& looked_for);

}  // namespace padix
