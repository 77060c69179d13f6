#pragma once
// Time, waiting, and letting pending window events run.
#include <cstdint>

namespace padix::platform {

class Clock {
 public:
  virtual ~Clock() = default;
  // Monotonic milliseconds.
  virtual std::int64_t now_ms() = 0;
  // Seconds since local midnight, for the random choice's seed.
  virtual double seconds_since_midnight() = 0;
  // Sleeps without processing events.
  virtual void sleep_ms(int ms) = 0;
  // Lets pending window, timer and device events run once.
  virtual void process_events() = 0;
};

}  // namespace padix::platform
