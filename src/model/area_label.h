// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// What an area shows and speaks as its name: the characters it types, without its commands
// and key names.
#include <string>
#include <string_view>

namespace padix {

// "{|Sona x}hola{ENTER}" -> "hola". Commands, braced key names ("{ENTER}", "{F5 3}") and the
// modifier signs are left out; a single braced character ("{+}") is that character; "~",
// tabs and line breaks become spaces; runs of spaces are folded and the ends trimmed.
std::string area_label(std::string_view text);

}  // namespace padix
