// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Board sets written in the tests from the format's description: JSON text, zip archives made
// with libzip, a tiny PNG.
#include <string>
#include <utility>
#include <vector>

#include "files/obf/obz_archive.h"

namespace padix::testing {

// A 2 x 2 blue PNG.
inline std::string blue_png() {
  static const char bytes[] =
      "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x08"
      "\x02\x00\x00\x00\xfd\xd4\x9a\x73\x00\x00\x00\x0f\x49\x44\x41\x54\x78\x9c\x63\x60\x60\xf8\x0f\x46\x60"
      "\x0a\x00\x17\xf6\x03\xfd\x7e\xeb\x37\xf3\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
  return std::string(bytes, sizeof bytes - 1);
}

// The same header claiming 100 000 pixels a side.
inline std::string huge_png() {
  std::string b = blue_png();
  b.replace(16, 8, std::string("\x00\x01\x86\xa0\x00\x01\x86\xa0", 8));
  return b;
}

using Entries = std::vector<std::pair<std::string, std::string>>;

inline std::string obz(const Entries& entries) { return *obf::zip_bytes(entries); }

// Two boards: "Inici" (2 x 2 grid: a coloured word with a picture, a spoken phrase, a link to
// the second board, an empty cell) and "Animals" (one button by position, a link back).
inline Entries two_boards() {
  const std::string manifest = R"j({"format": "open-board-0.1", "root": "boards/inici.obf",
    "paths": {"boards": {"1": "boards/inici.obf", "2": "boards/animals.obf"},
              "images": {"i1": "images/blau.png"}}})j";
  const std::string inici = R"j({"format": "open-board-0.1", "id": "1", "name": "Inici",
    "unknown_field": {"anything": [1, 2, 3]},
    "buttons": [
      {"id": "b1", "label": "Aigua", "background_color": "rgb(255, 0, 0)",
       "border_color": "rgb(0, 128, 0)", "image_id": "i1"},
      {"id": "b2", "label": "Vull", "vocalization": "Vull jugar (ara)"},
      {"id": "b3", "label": "Animals", "load_board": {"id": "2", "path": "boards/animals.obf"}}],
    "grid": {"rows": 2, "columns": 2, "order": [["b1", "b2"], ["b3", null]]},
    "images": [{"id": "i1", "path": "images/blau.png", "content_type": "image/png"}]})j";
  const std::string animals = R"j({"format": "open-board-0.1", "id": "2", "name": "Animals",
    "buttons": [{"id": 7, "label": "gos", "left": 0.5, "top": 0.25, "width": 0.25, "height": 0.5,
                 "background_color": "rgba(0, 0, 255, 1)"},
                {"id": 8, "label": "Tornar", "load_board": {"id": "1"}}],
    "grid": {"rows": 1, "columns": 4, "order": [[null, null, null, 8]]}})j";
  return {{"manifest.json", manifest}, {"boards/inici.obf", inici}, {"boards/animals.obf", animals},
          {"images/blau.png", blue_png()}};
}

}  // namespace padix::testing
