// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The order scanning takes a page's areas in.
#include <gtest/gtest.h>

#include "access/reading_order.h"

namespace padix::access {
namespace {

AreaRecord area(int x0, int y0, int x1, int y1, int page = 1, std::string text = "") {
  AreaRecord a;
  a.x0 = static_cast<i16>(x0), a.y0 = static_cast<i16>(y0);
  a.x1 = static_cast<i16>(x1), a.y1 = static_cast<i16>(y1);
  a.page = static_cast<i16>(page);
  a.text = std::move(text);
  return a;
}

std::vector<std::vector<int>> numbers(const std::vector<Row>& rows) {
  std::vector<std::vector<int>> out;
  for (const Row& r : rows) {
    out.emplace_back();
    for (const Item& it : r) out.back().push_back(it.area);
  }
  return out;
}

TEST(ReadingOrder, RowsFromTheTopAndLeftToRightWithinEach) {
  struct Case {
    const char* what;
    std::vector<AreaRecord> areas;
    std::vector<std::vector<int>> rows;
  };
  const Case cases[] = {
      {"a grid stored in any order",
       {area(60, 60, 100, 100), area(0, 0, 40, 40), area(60, 0, 100, 40), area(0, 60, 40, 100)},
       {{2, 3}, {4, 1}}},
      {"uneven heights: a row is measured against its first area only",
       {area(0, 10, 30, 30), area(40, 0, 70, 12), area(80, 25, 110, 50), area(0, 60, 30, 90)},
       {{1, 2}, {3}, {4}}},
      {"an area below the first one's extent starts a new row even if it overlaps a later one",
       {area(0, 0, 30, 20), area(40, 0, 70, 60), area(0, 40, 30, 60)},
       {{1, 2}, {3}}},
      {"corners stored reversed", {area(100, 40, 60, 0), area(40, 40, 0, 0)}, {{2, 1}}},
      {"other pages left out", {area(0, 0, 10, 10, 2), area(0, 0, 10, 10, 1)}, {{2}}},
      {"an empty page", {area(0, 0, 10, 10, 2)}, {}},
  };
  for (const Case& c : cases) {
    Template t;
    t.areas = c.areas;
    EXPECT_EQ(numbers(reading_order(t, 1)), c.rows) << c.what;
  }
}

TEST(ReadingOrder, ItemsCarryTheirLabelAndTheRowItsBoundingBox) {
  Template t;
  t.areas = {area(10, 5, 30, 20, 1, "{|Sona x}hola{ENTER}"), area(40, 0, 60, 25, 1, "{F5}")};
  const auto rows = reading_order(t, 1);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][0].label, "hola");
  EXPECT_EQ(rows[0][1].label, "");
  EXPECT_EQ(row_box(rows[0]), (Box{10, 0, 60, 25}));
}

}  // namespace
}  // namespace padix::access
