// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The areas of one page in the order a reader's eye takes them: rows from the top, and within
// a row from the left.
#include <string>
#include <vector>

#include "model/template.h"

namespace padix::access {

struct Box {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // ordered, inclusive
  int cx2() const { return x0 + x1; }  // twice the centre, so no rounding is needed
  int cy2() const { return y0 + y1; }
  friend bool operator==(const Box&, const Box&) = default;
};

struct Item {
  int area = 0;  // the area's number in the template
  Box box;
  std::string label;
};

using Row = std::vector<Item>;

// A row is the first remaining area by top edge and every remaining area whose vertical extent
// overlaps it; within a row areas go by left edge. Ties keep table order.
std::vector<Row> reading_order(const Template& t, int page);

// The bounding box of a row.
Box row_box(const Row& row);

}  // namespace padix::access
