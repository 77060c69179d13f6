// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// A Windows metafile drawn through libwmf's gd renderer, as PNG bytes.
#include <string>

namespace padix::wmf {

// The records hold together: a standard header (after an optional placeable one), then
// records that each fit in the data, the last being the end record.
bool structure_ok(const std::string& data);

// The picture on white at 96 dots per inch: a placeable file at its own frame, other files
// at libwmf's size; the longer side at most 4096 pixels. Empty when it cannot be drawn.
std::string render_png(const std::string& data);

}  // namespace padix::wmf
