// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// File names as templates carry them (made on Windows: "\" or "/", drive letters): their parts,
// taken apart as text without looking at the disk.
#include <string>

namespace padix {

// Absolute when the second character is ":" (a drive) or the name starts with "/".
bool is_absolute_name(const std::string& name);

// The part after the last "\" or "/".
std::string file_part(const std::string& name);
// The part before the last "\" or "/", without it; empty when there is none.
std::string folder_part(const std::string& name);

// folder + "\" + name as the program joins them; "/" is used as the separator on this system.
std::string join_name(const std::string& folder, const std::string& name);

}  // namespace padix
