#pragma once
// What the timing benchmarks share: the monotonic clock in nanoseconds and one line of
// median, p95 and maximum per measure.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace padix::bench {

inline long long now_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

inline void report(const char* what, std::vector<double> ms) {
  if (ms.empty()) {
    std::printf("%-46s no samples\n", what);
    return;
  }
  std::sort(ms.begin(), ms.end());
  const auto at = [&](double q) { return ms[static_cast<std::size_t>(q * (ms.size() - 1))]; };
  std::printf("%-46s n=%zu  median %6.2f ms  p95 %6.2f ms  max %6.2f ms\n", what, ms.size(), at(0.5),
              at(0.95), ms.back());
}

}  // namespace padix::bench
