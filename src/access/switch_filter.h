// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// A switch's raw changes turned into presses: a switch held down does not repeat, and a change
// within the debounce time of the last one is chatter.
#include <array>
#include <cstdint>

namespace padix::access {

class SwitchFilter {
 public:
  explicit SwitchFilter(int debounce_ms) : debounce_ms_(debounce_ms) {}
  // Switch n (1 or 2) went down; true when that is a press to act on.
  bool down(int n, std::int64_t now);
  void up(int n, std::int64_t now);
  // Every switch up, as after a grab is taken again.
  void reset() { state_ = {}; }

 private:
  struct State {
    bool held = false;
    bool seen = false;
    std::int64_t last_change = 0;
  };
  int debounce_ms_;
  std::array<State, 3> state_{};
};

}  // namespace padix::access
