// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Dwell and the switch filter against a clock the test moves.
#include <gtest/gtest.h>

#include "access/dwell.h"
#include "access/switch_filter.h"

namespace padix::access {
namespace {

// Two areas side by side: 1 left of x = 50, 2 right of it.
int area_at(double x) { return x < 50 ? 1 : 2; }

struct Sample {
  std::int64_t t;
  double x, y;  // x < 0: no position
};

std::vector<int> presses(const std::vector<Sample>& samples, bool repeats = false) {
  Dwell d(1000, 2);
  std::vector<int> out;
  for (const Sample& s : samples) {
    if (s.x < 0) {
      d.lost();
      continue;
    }
    if (auto p = d.feed(s.x, s.y, area_at(s.x), repeats, s.t)) out.push_back(p->area);
  }
  return out;
}

// Samples every 100 ms from t0 to t1 at a fixed place, or moving by dx per sample.
std::vector<Sample> stream(std::int64_t t0, std::int64_t t1, double x, double dx = 0, double y = 30) {
  std::vector<Sample> s;
  for (std::int64_t t = t0; t <= t1; t += 100, x += dx) s.push_back({t, x, y});
  return s;
}

std::vector<Sample> operator+(std::vector<Sample> a, const std::vector<Sample>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(Dwell, PressesOncePerRestAndNeverWhilePassing) {
  struct Case {
    const char* what;
    std::vector<Sample> samples;
    std::vector<int> pressed;
    bool repeats = false;
  };
  std::vector<Sample> tremble;
  for (int i = 0; i <= 15; ++i) tremble.push_back({i * 100, 49.0 + (i % 2 ? 1.2 : -0.6), 30 + (i % 3) * 0.3});
  const Case cases[] = {
      {"a rest of a second presses", stream(0, 1000, 20), {1}},
      {"short of the time nothing", stream(0, 900, 20), {}},
      {"resting on presses once", stream(0, 5000, 20), {1}},
      {"gliding across both areas", stream(0, 5000, 5, 2), {}},
      {"a tremor over the border keeps the count, and presses where the rest began", tremble, {1}},
      {"leaving and coming back presses again", stream(0, 1000, 20) + stream(1100, 2200, 80) + stream(2300, 3400, 20),
       {1, 2, 1}},
      {"a lost position ends the rest", stream(0, 500, 20) + std::vector<Sample>{{600, -1, 0}} + stream(700, 1500, 20),
       {}},
      {"a repeating area presses at each further full rest", stream(0, 3000, 20), {1, 1, 1}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(presses(c.samples, c.repeats), c.pressed) << c.what;
}

TEST(Dwell, ProgressFillsDuringTheRestAndEmptiesOnceItPressed) {
  Dwell d(1000, 2);
  EXPECT_FALSE(d.feed(20, 20, 1, false, 0));
  EXPECT_DOUBLE_EQ(d.progress(250), 0.25);
  EXPECT_EQ(d.resting_area(), 1);
  EXPECT_TRUE(d.tick(1000));
  EXPECT_EQ(d.progress(1500), 0);
  EXPECT_EQ(d.resting_area(), 0);
  // No area under the pointer: nothing fills.
  EXPECT_FALSE(d.feed(90, 90, 0, false, 2000));
  EXPECT_EQ(d.progress(2500), 0);
  EXPECT_FALSE(d.tick(4000));
}

TEST(SwitchFilter, HeldSwitchDoesNotRepeatAndChatterIsIgnored) {
  struct Change {
    std::int64_t t;
    bool down;
  };
  struct Case {
    const char* what;
    std::vector<Change> changes;
    int presses;
  };
  const Case cases[] = {
      {"two clean presses", {{0, true}, {200, false}, {500, true}, {700, false}}, 2},
      {"held with key repeats", {{0, true}, {30, true}, {60, true}, {90, true}, {900, false}}, 1},
      {"a bouncing press", {{0, true}, {5, false}, {9, true}, {14, false}, {18, true}, {300, false}}, 1},
      {"a bouncing release", {{0, true}, {400, false}, {404, true}, {407, false}}, 1},
      {"presses quicker than the debounce time", {{0, true}, {40, false}, {80, true}, {120, false}}, 1},
  };
  for (const Case& c : cases) {
    SwitchFilter f(100);
    int n = 0;
    for (const Change& ch : c.changes) {
      if (ch.down)
        n += f.down(1, ch.t) ? 1 : 0;
      else
        f.up(1, ch.t);
    }
    EXPECT_EQ(n, c.presses) << c.what;
  }
  // The two switches are apart.
  SwitchFilter f(100);
  EXPECT_TRUE(f.down(1, 0));
  EXPECT_TRUE(f.down(2, 10));
  EXPECT_FALSE(f.down(3, 10));
}

}  // namespace
}  // namespace padix::access
