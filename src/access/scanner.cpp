// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "access/scanner.h"

#include <algorithm>

namespace padix::access {

namespace {

int stop_at(int i) { return kPointPitch / 2 + i * kPointPitch; }

// An area that types nothing is still heard: by its row and its place in the row (the words
// are the same in Catalan and Spanish).
std::string cue_of(const std::string& label, int row, int place) {
  if (label.find_first_not_of(" \t") != std::string::npos) return label;
  return "Fila " + std::to_string(row) + ", número " + std::to_string(place);
}

}  // namespace

int Scanner::step_ms() const {
  // The lines cross the sheet in many small steps: each takes half a step.
  const bool lines = level_ == Level::Columns || level_ == Level::Lines;
  return lines ? std::max(100, s_.step_ms / 2) : s_.step_ms;
}

void Scanner::start(std::vector<Row> rows, std::int64_t now) {
  rows_ = std::move(rows);
  items_.clear();
  for (const Row& r : rows_) items_.insert(items_.end(), r.begin(), r.end());
  running_ = true;
  rounds_ = 0;
  top(now);
}

void Scanner::stop() {
  running_ = false;
  paused_ = false;
  h_ = {};
}

void Scanner::top(std::int64_t now) {
  paused_ = false;
  index_ = 0;
  level_ = s_.grouping == Grouping::Point ? Level::Columns : Level::Items;
  row_ = -1;  // Rows grouping: row level while negative
  due_ = now + step_ms();
  show();
}

void Scanner::show() {
  h_ = {};
  if (!running_ || paused_) return;
  switch (level_) {
    case Level::Columns:
      h_.kind = Highlight::Kind::Column;
      h_.x = stop_at(index_);
      h_.cue = "Columna " + std::to_string(index_ + 1);
      return;
    case Level::Lines:
      h_.kind = Highlight::Kind::Line;
      h_.x = column_;
      h_.y = stop_at(index_);
      h_.cue = "Fila " + std::to_string(index_ + 1);
      return;
    case Level::InRow: {
      const Item& it = rows_[static_cast<std::size_t>(row_)][static_cast<std::size_t>(index_)];
      h_ = {Highlight::Kind::Area, it.area, 0, it.box, -1, -1, cue_of(it.label, row_ + 1, index_ + 1)};
      return;
    }
    case Level::Items:
      if (s_.grouping == Grouping::Rows) {
        if (rows_.empty()) return;
        h_.kind = Highlight::Kind::RowOf;
        h_.row = index_ + 1;
        h_.box = row_box(rows_[static_cast<std::size_t>(index_)]);
        h_.cue = "Fila " + std::to_string(index_ + 1);
        return;
      }
      if (items_.empty()) return;
      const Item& it = items_[static_cast<std::size_t>(index_)];
      int row = 1, place = index_ + 1;
      for (const Row& r : rows_) {
        if (place <= static_cast<int>(r.size())) break;
        place -= static_cast<int>(r.size());
        ++row;
      }
      h_ = {Highlight::Kind::Area, it.area, 0, it.box, -1, -1, cue_of(it.label, row, place)};
      return;
  }
}

bool Scanner::end_of_round() {
  ++rounds_;
  if (automatic() && rounds_ >= s_.rounds) {
    paused_ = true;
    return true;
  }
  return false;
}

void Scanner::advance(std::int64_t now) {
  due_ = now + step_ms();
  switch (level_) {
    case Level::Items: {
      const int n = static_cast<int>(s_.grouping == Grouping::Rows ? rows_.size() : items_.size());
      if (n == 0) return;
      if (++index_ >= n) {
        index_ = 0;
        if (end_of_round()) break;
      }
      break;
    }
    case Level::InRow: {
      const int n = static_cast<int>(rows_[static_cast<std::size_t>(row_)].size());
      if (++index_ >= n) {
        // Past the row's last area: back to the rows, on the same row.
        level_ = Level::Items;
        index_ = row_;
        row_ = -1;
      }
      break;
    }
    case Level::Columns:
      if (++index_ >= kPointStops) {
        index_ = 0;
        if (end_of_round()) break;
      }
      break;
    case Level::Lines:
      if (++index_ >= kPointStops) {
        // Down past the bottom: the vertical line again, from the left.
        level_ = Level::Columns;
        index_ = 0;
        if (end_of_round()) break;
      }
      break;
  }
  show();
}

std::optional<Choice> Scanner::choose(std::int64_t now) {
  switch (level_) {
    case Level::Columns:
      column_ = stop_at(index_);
      level_ = Level::Lines;
      index_ = 0;
      due_ = now + step_ms();
      show();
      return std::nullopt;
    case Level::Lines: {
      const Choice c{0, column_, stop_at(index_)};
      rounds_ = 0;
      top(now);
      return c;
    }
    case Level::InRow: {
      const Choice c{h_.area, 0, 0};
      rounds_ = 0;
      top(now);
      return c;
    }
    case Level::Items:
      if (s_.grouping == Grouping::Rows) {
        if (rows_.empty()) return std::nullopt;
        row_ = index_;
        level_ = Level::InRow;
        index_ = 0;
        due_ = now + step_ms();
        show();
        return std::nullopt;
      }
      if (items_.empty()) return std::nullopt;
      {
        const Choice c{h_.area, 0, 0};
        rounds_ = 0;
        top(now);
        return c;
      }
  }
  return std::nullopt;
}

std::optional<Choice> Scanner::press(int n, std::int64_t now) {
  if (!running_) return std::nullopt;
  if (paused_) {
    // The press wakes the scan; it chooses nothing.
    rounds_ = 0;
    top(now);
    return std::nullopt;
  }
  if (!automatic() && n == 1) {
    rounds_ = 0;
    advance(now);
    return std::nullopt;
  }
  if (automatic() || n == 2) return choose(now);
  return std::nullopt;
}

bool Scanner::tick(std::int64_t now) {
  if (!running_ || paused_ || !automatic() || now < due_) return false;
  const Highlight before = h_;
  advance(now);
  return !(h_ == before) || paused_;
}

std::optional<std::int64_t> Scanner::next_step() const {
  if (!running_ || paused_ || !automatic()) return std::nullopt;
  if (h_.kind == Highlight::Kind::None) return std::nullopt;
  return due_;
}

}  // namespace padix::access
