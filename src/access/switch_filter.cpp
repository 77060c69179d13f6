// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "access/switch_filter.h"

namespace padix::access {

bool SwitchFilter::down(int n, std::int64_t now) {
  if (n < 1 || n > 2) return false;
  State& s = state_[static_cast<std::size_t>(n)];
  if (s.held) return false;  // a repeat, or a lost release
  const bool chatter = s.seen && now - s.last_change < debounce_ms_;
  s.held = true;
  s.seen = true;
  s.last_change = now;
  return !chatter;
}

void SwitchFilter::up(int n, std::int64_t now) {
  if (n < 1 || n > 2) return;
  State& s = state_[static_cast<std::size_t>(n)];
  if (!s.held) return;
  s.held = false;
  s.last_change = now;
}

}  // namespace padix::access
