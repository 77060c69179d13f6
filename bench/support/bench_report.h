// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// What the timing benchmarks share: the monotonic clock in nanoseconds and one line of
// median, p95, p99 and maximum per measure.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace padix::bench {

inline long long now_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// CPU seconds (user + system) a process has used, from /proc; 0 when it is gone.
inline double cpu_seconds(int pid) {
  std::string s;
  if (std::FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r")) {
    char buf[1024];
    const std::size_t n = std::fread(buf, 1, sizeof buf, f);
    std::fclose(f);
    s.assign(buf, n);
  }
  const auto close = s.rfind(')');
  if (close == std::string::npos || close + 2 > s.size()) return 0;
  std::istringstream rest(s.substr(close + 2));
  std::string field;
  unsigned long long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14) utime = std::stoull(field);
    if (i == 15) stime = std::stoull(field);
  }
  return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

inline void report(const char* what, std::vector<double> ms) {
  if (ms.empty()) {
    std::printf("%-46s no samples\n", what);
    return;
  }
  std::sort(ms.begin(), ms.end());
  const auto at = [&](double q) { return ms[static_cast<std::size_t>(q * (ms.size() - 1))]; };
  std::printf("%-46s n=%zu  median %6.2f ms  p95 %6.2f ms  p99 %6.2f ms  max %6.2f ms\n", what,
              ms.size(), at(0.5), at(0.95), at(0.99), ms.back());
}

}  // namespace padix::bench
