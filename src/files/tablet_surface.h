// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Where a printed sheet lies on the page so it matches the tablet: the tablet's active surface
// in millimetres and its orientation, centred on the page's printable area, with registration
// marks at its corners to lay the sheet on the tablet by.
#include <optional>
#include <string>
#include <vector>

#include "files/overlay_sheet.h"

namespace padix {

struct TabletSurface {
  double width_mm = 0;  // 0: the printable area, whole
  double height_mm = 0;
  bool landscape = false;  // the longer side across
};

// "250x200", "250x200mm", "250 x 200" (millimetres, up to 1000 each); nullopt otherwise.
std::optional<TabletSurface> llegeix_superficie(const std::string& text);

// The sheet in millimetres from the printable area's top-left corner: the surface's size (its
// sides swapped to suit the orientation), centred, never larger than the printable area.
SheetRect lamina_a_la_pagina(const TabletSurface& s, double printable_w_mm, double printable_h_mm);

// One stroke of a registration mark, in millimetres like the sheet.
struct Traca {
  double x0, y0, x1, y1;
};

// An L at each corner of the sheet, pointing away from it along both edges, `length` long, in
// the margin round the sheet where there is room for it and on the edges otherwise.
std::vector<Traca> marques_registre(const SheetRect& sheet, double printable_w_mm,
                                   double printable_h_mm, double length = 8);

}  // namespace padix
