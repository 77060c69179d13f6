// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "files/tablet_surface.h"

#include <algorithm>
#include <charconv>
#include <regex>

namespace padix {

std::optional<TabletSurface> llegeix_superficie(const std::string& text) {
  static const std::regex form(R"(\s*([0-9]+(?:[.,][0-9]+)?)\s*[xX×]\s*([0-9]+(?:[.,][0-9]+)?)\s*(mm)?\s*)");
  std::smatch m;
  if (!std::regex_match(text, m, form)) return std::nullopt;
  // Point or comma, whatever the process locale says.
  auto number = [](std::string s) {
    std::replace(s.begin(), s.end(), ',', '.');
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
  };
  TabletSurface s{number(m[1]), number(m[2]), false};
  if (s.width_mm <= 0 || s.height_mm <= 0 || s.width_mm > 1000 || s.height_mm > 1000)
    return std::nullopt;
  s.landscape = s.width_mm > s.height_mm;
  return s;
}

SheetRect lamina_a_la_pagina(const TabletSurface& s, double printable_w_mm, double printable_h_mm) {
  if (s.width_mm <= 0 || s.height_mm <= 0) return {0, 0, printable_w_mm, printable_h_mm};
  double w = s.width_mm, h = s.height_mm;
  // The orientation says which side runs across the page.
  if (s.landscape != (w > h)) std::swap(w, h);
  w = std::min(w, printable_w_mm);
  h = std::min(h, printable_h_mm);
  return {(printable_w_mm - w) / 2, (printable_h_mm - h) / 2, w, h};
}

std::vector<Traca> marques_registre(const SheetRect& r, double pw, double ph, double length) {
  std::vector<Traca> out;
  const double right = r.left + r.width, bottom = r.top + r.height;
  for (const bool at_right : {false, true}) {
    for (const bool at_bottom : {false, true}) {
      const double x = at_right ? right : r.left, y = at_bottom ? bottom : r.top;
      const double dx = at_right ? 1 : -1, dy = at_bottom ? 1 : -1;
      // Outward along the edges, as far as the printable area allows.
      const double room_x = at_right ? pw - right : r.left;
      const double room_y = at_bottom ? ph - bottom : r.top;
      const double lx = std::min(length, room_x), ly = std::min(length, room_y);
      if (lx > 0.5) out.push_back({x, y, x + dx * lx, y});
      if (ly > 0.5) out.push_back({x, y, x, y + dy * ly});
      if (lx <= 0.5 && ly <= 0.5) {
        // No margin: a short cross inside the corner.
        out.push_back({x, y, x - dx * length, y});
        out.push_back({x, y, x, y - dy * length});
      }
    }
  }
  return out;
}

}  // namespace padix
