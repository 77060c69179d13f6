// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "model/area_record.h"

#include <algorithm>

namespace padix {

bool AreaRecord::contains(int x, int y) const {
  const auto [left, right] = std::minmax(x0, x1);
  const auto [top, bottom] = std::minmax(y0, y1);
  return left <= x && x <= right && top <= y && y <= bottom;
}

std::string amb_salts_crlf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      out += "\r\n";
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += c;
    }
  }
  return out;
}

void AreaRecord::clamp_corners() {
  for (i16* v : {&x0, &y0, &x1, &y1}) *v = std::clamp<i16>(*v, 0, 119);
}

}  // namespace padix
