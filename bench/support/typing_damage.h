// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// How much of a typed text arrived intact, for the typing benchmarks.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace padix::bench {

// Characters of the expected text missing from what arrived (in order), and characters that
// arrived but were not expected there: from the longest common subsequence.
struct Damage {
  std::size_t lost = 0, wrong = 0;
};

inline Damage compare(const std::u32string& want, const std::u32string& got) {
  std::vector<std::size_t> prev(got.size() + 1, 0), cur(got.size() + 1, 0);
  for (char32_t w : want) {
    for (std::size_t j = 1; j <= got.size(); ++j)
      cur[j] = w == got[j - 1] ? prev[j - 1] + 1 : std::max(prev[j], cur[j - 1]);
    std::swap(prev, cur);
  }
  const std::size_t common = prev[got.size()];
  return {want.size() - common, got.size() - common};
}

}  // namespace padix::bench
