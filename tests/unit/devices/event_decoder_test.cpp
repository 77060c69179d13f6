// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Recorded touch-tablet, touch-screen and pen-tablet streams into presses, polled at given
// times as the program's poller would.
#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include <vector>

#include "devices/evdev/event_decoder.h"
#include "unit/devices/evemu_stream.h"

namespace padix::devices {
namespace {

struct Poll {
  double at;
  bool pressed;
  std::int32_t x = 0, y = 0;  // scaled onto 0..span
};

void replay(const char* file, std::int32_t span, const std::vector<Poll>& polls) {
  const auto rec = testing::read_evemu(std::string(PADIX_FIXTURES) + "/evdev/" + file);
  ASSERT_FALSE(rec.events.empty()) << file;
  auto axis = [&](int code, int mt_code) {
    auto it = rec.axes.find(code);
    if (it == rec.axes.end()) it = rec.axes.find(mt_code);
    return it == rec.axes.end() ? AxisRange{} : it->second;
  };
  EventDecoder d(axis(ABS_X, ABS_MT_POSITION_X), axis(ABS_Y, ABS_MT_POSITION_Y));
  std::size_t next = 0;
  for (const Poll& p : polls) {
    while (next < rec.events.size() && rec.events[next].time <= p.at) d.feed(rec.events[next++].event);
    const Reading r = d.take();
    EXPECT_EQ(r.pressed, p.pressed) << file << " at " << p.at;
    if (r.pressed && p.pressed) {
      EXPECT_EQ(scale_axis(r.x, d.x_range(), span), p.x) << file << " at " << p.at;
      EXPECT_EQ(scale_axis(r.y, d.y_range(), span), p.y) << file << " at " << p.at;
    }
  }
}

TEST(EventDecoder, TouchTabletPressMoveRelease) {
  replay("touch_press_move_release.evemu", 120,
         {{0.05, false}, {0.105, true, 3, 3}, {0.3, true, 60, 60}, {0.5, false},
          {0.65, true, 120, 120}, {0.75, false}});
}

TEST(EventDecoder, ATapBetweenTwoPollsIsReportedOnce) {
  replay("touch_short_tap.evemu", 120, {{0.1, false}, {0.2, true, 30, 90}, {0.3, false}});
}

TEST(EventDecoder, EventsAfterADropAreDiscardedUntilTheReport) {
  replay("touch_dropped.evemu", 120, {{0.15, true, 60, 60}, {0.25, true, 60, 60}, {0.35, true, 30, 60}});
}

TEST(EventDecoder, PenCountsWhenTheTipTouchesNotWhileHovering) {
  replay("pen_hover_touch.evemu", 3050,
         {{0.15, false}, {0.25, true, 1525, 1525}, {0.35, true, 3050, 0}, {0.45, false}, {0.55, false}});
}

TEST(EventDecoder, MultiTouchOnlyScreenFollowsTheFirstFinger) {
  replay("mt_only_two_fingers.evemu", 120, {{0.12, true, 60, 60}, {0.17, true, 60, 60}, {0.25, false}});
}

// The first finger's lift is the release, though a second finger still touches; the next
// finger down, in whichever slot, is followed then.
TEST(EventDecoder, MultiTouchOnlyReleasesOnTheFirstFingersLift) {
  replay("mt_first_finger_lifts.evemu", 120,
         {{0.12, true, 30, 30}, {0.17, true, 30, 30}, {0.22, false}, {0.27, false}, {0.35, false},
          {0.45, true, 60, 120}});
}

TEST(EventDecoder, AnAxisOfZeroWidthNeverGivesAPoint) {
  const auto rec = testing::read_evemu(std::string(PADIX_FIXTURES) + "/evdev/zero_width_axis.evemu");
  const AxisRange x = rec.axes.at(ABS_X);
  EXPECT_FALSE(x.usable());
  EventDecoder d(x, rec.axes.at(ABS_Y));
  for (const auto& e : rec.events) d.feed(e.event);
  const Reading r = d.take();
  EXPECT_EQ(scale_axis(r.x, x, 120), 0);  // x = 0 is no press for the program
}

TEST(EventDecoder, ScaleRoundsAndClamps) {
  const AxisRange r{-100, 3100};
  EXPECT_EQ(scale_axis(-100, r, 120), 0);
  EXPECT_EQ(scale_axis(3100, r, 120), 120);
  EXPECT_EQ(scale_axis(-5000, r, 120), 0);
  EXPECT_EQ(scale_axis(1 << 30, r, 120), 120);
  EXPECT_EQ(scale_axis(1500, r, 120), 60);
  EXPECT_EQ(scale_axis(5, AxisRange{7, 3}, 120), 0);
}

TEST(EventDecoder, ResetDropsAHeldPressAndItsLatch) {
  EventDecoder d({0, 100}, {0, 100});
  d.feed({EV_ABS, ABS_X, 50});
  d.feed({EV_ABS, ABS_Y, 50});
  d.feed({EV_KEY, BTN_TOUCH, 1});
  d.feed({EV_SYN, SYN_REPORT, 0});
  d.reset();  // unplugged while pressed
  EXPECT_FALSE(d.take().pressed);
}

}  // namespace
}  // namespace padix::devices
