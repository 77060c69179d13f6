// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Switch scanning: a highlight walks the page's areas (one by one, by rows, or as two sweeping
// lines) and a switch chooses. With one switch the highlight moves by itself every step; with
// two, switch 1 moves it and switch 2 chooses.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "access/reading_order.h"
#include "access/settings.h"

namespace padix::access {

struct Highlight {
  enum class Kind { None, Area, RowOf, Column, Line };
  Kind kind = Kind::None;
  int area = 0;  // Area: the area's number in the template
  int row = 0;   // RowOf: 1 for the top row
  Box box;       // Area and RowOf
  int x = -1;    // Column and Line: where the vertical line stands
  int y = -1;    // Line: where the horizontal line stands
  std::string cue;  // what is spoken for it
  friend bool operator==(const Highlight&, const Highlight&) = default;
};

// What a choice presses: an area, or for point scanning a point whose area the caller finds.
struct Choice {
  int area = 0;  // 0: the area under (x, y)
  int x = 0, y = 0;
  friend bool operator==(const Choice&, const Choice&) = default;
};

// Point scanning stops the lines at these many places across the sheet, kPointPitch apart.
inline constexpr int kPointStops = 20;
inline constexpr int kPointPitch = 6;

class Scanner {
 public:
  explicit Scanner(const Settings& s) : s_(s) {}

  // Starts from the top of these rows at `now`.
  void start(std::vector<Row> rows, std::int64_t now);
  void stop();
  bool running() const { return running_; }
  // Waiting for a press after rounds without a choice.
  bool paused() const { return paused_; }

  // Switch 1 or 2 was pressed.
  std::optional<Choice> press(int n, std::int64_t now);
  // Moves an automatic highlight when its step is due; true when the highlight changed.
  bool tick(std::int64_t now);
  // When tick next has something to do; nullopt while nothing moves by itself.
  std::optional<std::int64_t> next_step() const;

  const Highlight& highlight() const { return h_; }

 private:
  enum class Level { Items, InRow, Columns, Lines };
  bool automatic() const { return s_.switches == 1; }
  int step_ms() const;
  void top(std::int64_t now);
  void advance(std::int64_t now);
  // A full round ended without a choice: pauses automatic scanning after enough of them.
  bool end_of_round();
  void show();
  std::optional<Choice> choose(std::int64_t now);

  Settings s_;
  std::vector<Row> rows_;
  std::vector<Item> items_;  // all areas, reading order
  bool running_ = false, paused_ = false;
  Level level_ = Level::Items;
  int index_ = 0;  // item, row, column stop or line stop
  int row_ = 0;    // InRow: the row entered
  int column_ = 0; // Lines: the column chosen
  int rounds_ = 0;
  std::int64_t due_ = 0;
  Highlight h_;
};

}  // namespace padix::access
