// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Time, waiting, and letting pending window events run.
#include <cstdint>
#include <functional>

namespace padix::platform {

class Clock {
 public:
  virtual ~Clock() = default;
  // Monotonic milliseconds.
  virtual std::int64_t now_ms() = 0;
  // Seconds since local midnight, for the random choice's seed.
  virtual double seconds_since_midnight() = 0;
  // Lets ms pass: the step of the default wait_until. A clock that drives a window serves its
  // events meanwhile.
  virtual void sleep_ms(int ms) = 0;
  // Lets pending window, timer and device events run once.
  virtual void process_events() = 0;

  // Lets events run until done() holds or timeout_ms has passed; true when done() held.
  // done() is checked again whenever the desktop's windows change and at least every
  // recheck_ms. The window stays alive: presses, ticks and paints are served meanwhile.
  virtual bool wait_until(const std::function<bool()>& done, int timeout_ms,
                          int /*recheck_ms*/ = 250) {
    const std::int64_t end = now_ms() + timeout_ms;
    for (;;) {
      if (done()) return true;
      const std::int64_t left = end - now_ms();
      if (left <= 0) return false;
      process_events();
      sleep_ms(static_cast<int>(left < 10 ? left : 10));
    }
  }
};

}  // namespace padix::platform
