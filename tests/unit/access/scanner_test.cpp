// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The scanning state machine, stepped by switch presses and a clock the test moves.
#include <gtest/gtest.h>

#include "access/scanner.h"

namespace padix::access {
namespace {

// Three rows: 1 2 3 / 4 5 / 6.
std::vector<Row> sheet() {
  auto item = [](int k, int x0, int y0) { return Item{k, {x0, y0, x0 + 20, y0 + 20}, "a" + std::to_string(k)}; };
  return {{item(1, 0, 0), item(2, 30, 0), item(3, 60, 0)}, {item(4, 0, 40), item(5, 30, 40)}, {item(6, 0, 80)}};
}

Settings settings(int switches, Grouping g) {
  Settings s;
  s.method = Method::Scan;
  s.switches = switches;
  s.grouping = g;
  s.step_ms = 1000;
  s.rounds = 2;
  return s;
}

// What the highlight shows, as a short word: "a3", "row2", "col9", "line9,15", "-".
std::string shown(const Scanner& sc) {
  const Highlight& h = sc.highlight();
  switch (h.kind) {
    case Highlight::Kind::Area: return "a" + std::to_string(h.area);
    case Highlight::Kind::RowOf: return "row" + std::to_string(h.row);
    case Highlight::Kind::Column: return "col" + std::to_string(h.x);
    case Highlight::Kind::Line: return "line" + std::to_string(h.x) + "," + std::to_string(h.y);
    case Highlight::Kind::None: return "-";
  }
  return "?";
}

// Runs a script of switch presses ('1', '2') and clock steps ('.' = one step of 1000 ms);
// returns the highlights seen after each step and the areas chosen.
struct Played {
  std::vector<std::string> seen;
  std::vector<Choice> chosen;
};
Played play(Scanner& sc, const std::string& script) {
  Played r;
  std::int64_t now = 0;
  sc.start(sheet(), now);
  r.seen.push_back(shown(sc));
  for (char c : script) {
    if (c == '.') {
      now += 1000;
      sc.tick(now);
    } else {
      now += 10;
      if (auto ch = sc.press(c - '0', now)) r.chosen.push_back(*ch);
    }
    r.seen.push_back(shown(sc));
  }
  return r;
}

std::vector<int> areas(const Played& r) {
  std::vector<int> out;
  for (const Choice& c : r.chosen) out.push_back(c.area);
  return out;
}

TEST(Scanner, TwoSwitchesStepAndChooseInEveryGrouping) {
  struct Case {
    Grouping g;
    const char* script;
    std::vector<int> chosen;
    std::vector<std::string> seen;
  };
  const Case cases[] = {
      // Linear: 1 moves, 2 chooses, and the scan starts again from the top.
      {Grouping::Linear, "1121", {3}, {"a1", "a2", "a3", "a1", "a2"}},
      // No automatic moves with two switches.
      {Grouping::Linear, "...", {}, {"a1", "a1", "a1", "a1"}},
      // Past the last area back to the first.
      {Grouping::Linear, "111111", {}, {"a1", "a2", "a3", "a4", "a5", "a6", "a1"}},
      // Rows: choose row 2, step to area 5, choose.
      {Grouping::Rows, "1212", {5}, {"row1", "row2", "a4", "a5", "row1"}},
      // Past a row's last area back to row scanning, on that row.
      {Grouping::Rows, "12111", {}, {"row1", "row2", "a4", "a5", "row2", "row3"}},
  };
  for (const Case& c : cases) {
    Scanner sc(settings(2, c.g));
    const Played r = play(sc, c.script);
    EXPECT_EQ(areas(r), c.chosen) << c.script;
    EXPECT_EQ(r.seen, c.seen) << c.script;
  }
}

TEST(Scanner, PointScanningStopsAColumnThenALineAndChoosesTheCrossing) {
  Scanner sc(settings(2, Grouping::Point));
  const Played r = play(sc, "11" "2" "111" "2");
  EXPECT_EQ(r.seen, (std::vector<std::string>{"col3", "col9", "col15", "line15,3", "line15,9", "line15,15",
                                              "line15,21", "col3"}));
  ASSERT_EQ(r.chosen.size(), 1u);
  EXPECT_EQ(r.chosen[0], (Choice{0, 15, 21}));
}

TEST(Scanner, OneSwitchMovesByItselfAndPausesAfterItsRounds) {
  Scanner sc(settings(1, Grouping::Linear));
  // Two rounds of six areas, then nothing until a press, which only wakes the scan.
  const Played r = play(sc, "............" "." "1" "." "1");
  const std::vector<std::string> expected = {"a1", "a2", "a3", "a4", "a5", "a6", "a1", "a2", "a3", "a4",
                                             "a5", "a6", "-",  "-",  "a1", "a2", "a1"};
  EXPECT_EQ(r.seen, expected);
  EXPECT_EQ(areas(r), (std::vector<int>{2}));
  EXPECT_FALSE(sc.next_step().has_value() && sc.paused());
}

TEST(Scanner, OneSwitchRowsEnterARowThenChooseInIt) {
  Scanner sc(settings(1, Grouping::Rows));
  // Row 2 comes after one step; the press enters it; one step on, area 5 is chosen.
  const Played r = play(sc, ".1.1");
  EXPECT_EQ(r.seen, (std::vector<std::string>{"row1", "row2", "a4", "a5", "row1"}));
  EXPECT_EQ(areas(r), (std::vector<int>{5}));
}

TEST(Scanner, NextStepIsDueOnlyWhileSomethingMovesByItself) {
  Scanner one(settings(1, Grouping::Linear));
  one.start(sheet(), 5000);
  EXPECT_EQ(one.next_step(), 6000);
  EXPECT_FALSE(one.tick(5999));
  EXPECT_TRUE(one.tick(6000));
  Scanner two(settings(2, Grouping::Linear));
  two.start(sheet(), 0);
  EXPECT_FALSE(two.next_step());
  Scanner empty(settings(1, Grouping::Linear));
  empty.start({}, 0);
  EXPECT_FALSE(empty.next_step());
  EXPECT_FALSE(empty.press(1, 10));
  EXPECT_EQ(shown(empty), "-");
}

TEST(Scanner, CuesAreTheAreaLabelOrTheRowNumber) {
  Scanner sc(settings(2, Grouping::Rows));
  sc.start(sheet(), 0);
  EXPECT_EQ(sc.highlight().cue, "Fila 1");
  sc.press(2, 10);
  EXPECT_EQ(sc.highlight().cue, "a1");
}

TEST(Scanner, AreasTypingNothingAreHeardByTheirPlaceAndTheLinesByTheirStop) {
  // Area 5 (row 2, second) types nothing, or only blanks.
  auto rows = sheet();
  rows[1][1].label = " ";
  Scanner linear(settings(2, Grouping::Linear));
  linear.start(rows, 0);
  for (int i = 0; i < 4; ++i) linear.press(1, 10 * (i + 1));
  ASSERT_EQ(shown(linear), "a5");
  EXPECT_EQ(linear.highlight().cue, "Fila 2, número 2");
  Scanner by_rows(settings(2, Grouping::Rows));
  by_rows.start(rows, 0);
  by_rows.press(1, 10);
  by_rows.press(2, 20);
  by_rows.press(1, 30);
  ASSERT_EQ(shown(by_rows), "a5");
  EXPECT_EQ(by_rows.highlight().cue, "Fila 2, número 2");

  Scanner point(settings(2, Grouping::Point));
  point.start(rows, 0);
  point.press(1, 10);
  EXPECT_EQ(point.highlight().cue, "Columna 2");
  point.press(2, 20);
  point.press(1, 30);
  point.press(1, 40);
  EXPECT_EQ(point.highlight().cue, "Fila 3");
}

}  // namespace
}  // namespace padix::access
