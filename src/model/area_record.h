// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// One area of a template page.
#include <string>
#include <string_view>

#include "common/numbers.h"
#include "model/area_look.h"

namespace padix {

struct AreaRecord {
  i16 x0 = 0;
  i16 y0 = 0;
  i16 x1 = 0;
  i16 y1 = 0;
  i16 page = 1;
  i16 clipKind = 0;  // 0 text file, 1 picture
  std::string clipFile;
  std::string text;
  bool repeat = false;  // runs again while held (1 in the files)
  std::string auxPath;
  // Not a template file item: the companion file beside it holds it.
  AreaLook look;

  // Corners are stored as drawn; bounds are inclusive once ordered.
  bool contains(int x, int y) const;
  // Corners onto the 0..119 grid, where every editor control can show them.
  void clamp_corners();
  friend bool operator==(const AreaRecord&, const AreaRecord&) = default;
};

// A text with its line ends as template files hold them: a lone LF or CR becomes CR LF. Text
// widgets give bare LF, which older readers of the file take for one long line.
std::string amb_salts_crlf(std::string_view text);

}  // namespace padix
