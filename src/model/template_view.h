// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// What the template model asks of the window that shows it: the area editor controls and the
// outlines on the overlay picture and the on-screen tablet.
#include <string>

#include "common/numbers.h"

namespace padix {

struct AreaEditorFields {
  bool has_area = false;
  i16 x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  i16 clipKind = 0;  // ignored when !has_area: the option keeps its choice
  std::string clipFile;
  std::string text;
  bool repeat = false;
  std::string areaCounter;  // "3/5 àrees" or "----- àrees"
  std::string pageCounter;  // "1/2 pàgines", also for a page without areas
};

class TemplateView {
 public:
  virtual ~TemplateView() = default;
  virtual void show_area_fields(const AreaEditorFields& fields) = 0;
  // Refresh the overlay and the cover beneath it, clear the on-screen tablet.
  virtual void begin_outlines() = 0;
  // Corners as stored (unordered); hatched for the selected area.
  virtual void draw_outline(i16 x0, i16 y0, i16 x1, i16 y1, bool hatched) = 0;
  virtual void end_outlines() = 0;
};

}  // namespace padix
