// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// MS-DOS templates (.pxd): 38-byte records of cells and 17 key codes each, a header record
// (first byte 0xFF) with the page count, cells laid on a 144-position table shared by the pages.
#include <cstdint>
#include <string>
#include <string_view>

#include "files/pxw_format.h"
#include "model/template_model.h"

namespace padix {

inline constexpr std::size_t kPxdRecord = 38;
inline constexpr int kPxdPositions = 144;

// Builds the key table; safe to call more than once.
void omple_taula_dos();
// The table's two columns, 0..256 (empty outside).
const std::string& taula_dos_caracter(int index);
const std::string& taula_dos_estesa(int index);

// The key text of one code: character code c, scan code s.
std::string tecla_dos(std::uint8_t c, std::uint8_t s);

// Imports the records into the (freshly reset) model. A header with 0 or more than 144 pages
// imports nothing (bad_pages); a record cut short stops the import (failed, 62).
ReadOutcome importa_pxd(TemplateModel& m, std::string_view bytes);

}  // namespace padix
