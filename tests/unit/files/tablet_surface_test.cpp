// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "files/tablet_surface.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace padix {
namespace {

TEST(TabletSurface, SizesAreReadInMillimetres) {
  struct Case {
    const char* text;
    bool ok;
    double w, h;
  } cases[] = {{"250x200", true, 250, 200}, {"250 x 200 mm", true, 250, 200},
               {"210,5X148", true, 210.5, 148}, {"0x100", false, 0, 0},
               {"2000x100", false, 0, 0},       {"250", false, 0, 0}, {"axb", false, 0, 0}};
  // The same under a Catalan desktop, whose locale writes numbers with a comma.
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  for (const char* locale : {"C", "ca_ES.UTF-8"}) {
    if (!std::setlocale(LC_NUMERIC, locale)) continue;
    for (const Case& c : cases) {
      const auto s = llegeix_superficie(c.text);
      ASSERT_EQ(s.has_value(), c.ok) << c.text << " " << locale;
      if (!s) continue;
      EXPECT_DOUBLE_EQ(s->width_mm, c.w) << locale;
      EXPECT_DOUBLE_EQ(s->height_mm, c.h) << locale;
    }
  }
  std::setlocale(LC_NUMERIC, before.c_str());
}

// The sheet is the surface's size, turned as its orientation says, centred and never larger
// than the printable area; without a size it is the whole printable area.
TEST(TabletSurface, SheetIsCentredAtItsSize) {
  const double pw = 190, ph = 277;  // A4 less 10 mm margins
  struct Case {
    TabletSurface s;
    SheetRect r;
  } cases[] = {{{}, {0, 0, 190, 277}},
               {{180, 120, true}, {5, 78.5, 180, 120}},
               {{180, 120, false}, {35, 48.5, 120, 180}},
               {{300, 400, false}, {0, 0, 190, 277}}};
  for (const Case& c : cases) {
    const SheetRect r = lamina_a_la_pagina(c.s, pw, ph);
    EXPECT_DOUBLE_EQ(r.left, c.r.left);
    EXPECT_DOUBLE_EQ(r.top, c.r.top);
    EXPECT_DOUBLE_EQ(r.width, c.r.width);
    EXPECT_DOUBLE_EQ(r.height, c.r.height);
  }
}

TEST(TabletSurface, RegistrationMarksPointOutFromEveryCorner) {
  const SheetRect r{5, 78.5, 180, 120};
  const auto marks = marques_registre(r, 190, 277, 8);
  ASSERT_EQ(marks.size(), 8u);
  for (const Traca& m : marks) {
    // Each stroke starts at a corner and stays on the printable area.
    const bool at_corner = (m.x0 == r.left || m.x0 == r.left + r.width) &&
                           (m.y0 == r.top || m.y0 == r.top + r.height);
    EXPECT_TRUE(at_corner);
    EXPECT_GE(std::min(m.x0, m.x1), 0);
    EXPECT_LE(std::max(m.x0, m.x1), 190);
    EXPECT_FALSE(m.x1 > r.left && m.x1 < r.left + r.width && m.y1 > r.top && m.y1 < r.top + r.height)
        << "a mark runs outside the sheet";
  }
}

}  // namespace
}  // namespace padix
