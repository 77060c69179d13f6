// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "access/reading_order.h"

#include <algorithm>

#include "model/area_label.h"

namespace padix::access {

std::vector<Row> reading_order(const Template& t, int page) {
  std::vector<Item> rest;
  for (int k = 1; k <= t.areaCount(); ++k) {
    const AreaRecord& a = t.area(k);
    if (a.page != page) continue;
    Box b{std::min(a.x0, a.x1), std::min(a.y0, a.y1), std::max(a.x0, a.x1), std::max(a.y0, a.y1)};
    rest.push_back({k, b, area_label(a.text)});
  }
  std::stable_sort(rest.begin(), rest.end(), [](const Item& a, const Item& b) { return a.box.y0 < b.box.y0; });
  std::vector<Row> rows;
  while (!rest.empty()) {
    const Box first = rest.front().box;
    Row row;
    std::vector<Item> left;
    for (Item& it : rest) {
      if (it.box.y0 <= first.y1 && it.box.y1 >= first.y0)
        row.push_back(std::move(it));
      else
        left.push_back(std::move(it));
    }
    std::stable_sort(row.begin(), row.end(), [](const Item& a, const Item& b) { return a.box.x0 < b.box.x0; });
    rows.push_back(std::move(row));
    rest = std::move(left);
  }
  return rows;
}

Box row_box(const Row& row) {
  if (row.empty()) return {};
  Box b = row.front().box;
  for (const Item& it : row) {
    b.x0 = std::min(b.x0, it.box.x0);
    b.y0 = std::min(b.y0, it.box.y0);
    b.x1 = std::max(b.x1, it.box.x1);
    b.y1 = std::max(b.y1, it.box.y1);
  }
  return b;
}

}  // namespace padix::access
