// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Captions of the editor's own commands (redo, save as, the example templates, labels), with
// their Spanish; looked up after the shared caption table.
#include <optional>
#include <string>
#include <string_view>

namespace padix {

std::optional<std::string> rotol_editor_castella(std::string_view catalan);

}  // namespace padix
