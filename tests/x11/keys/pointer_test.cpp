// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The X11 pointer backend, and the harness's button recorder it will be tested with.
#include <gtest/gtest.h>

#include "platform/x11/x11_pointer.h"
#include "x11/support/x11_harness.h"

namespace padix {
namespace {

namespace xt = x11test;
using platform::MouseButton;
using platform::Point;

TEST(X11Pointer, MovesReportsAndClicksInScreenPixels) {
  xt::session(true);
  xt::ButtonRecorder rec("Padix buttons", 200, 150, 300, 200);
  platform::x11::X11Pointer pointer;
  EXPECT_EQ(pointer.screen_size(), (Point{1280, 800}));

  const auto g = xt::root_geometry(rec.window());
  const Point inside{g.x + 10, g.y + 20};
  pointer.move_to(inside);
  EXPECT_EQ(pointer.position(), inside);
  EXPECT_EQ(xt::pointer_position().x, inside.x);

  pointer.button(MouseButton::Left, true);
  pointer.button(MouseButton::Left, false);
  pointer.button(MouseButton::Right, true);
  pointer.button(MouseButton::Right, false);
  const std::string at = " 10 20 " + std::to_string(inside.x) + " " + std::to_string(inside.y);
  EXPECT_EQ(rec.wait_for_events(4), (std::vector<std::string>{"press 1" + at, "release 1" + at,
                                                              "press 3" + at, "release 3" + at}));
}

TEST(X11Harness, ClickHelperAndButtonRecorderAgreeWithoutAWindowManager) {
  xt::session(false);
  xt::ButtonRecorder rec("Padix bare buttons", 100, 50, 200, 100);
  // Without a window manager the window sits exactly where it asked to be.
  const auto g = xt::root_geometry(rec.window());
  EXPECT_EQ(g.x, 100);
  EXPECT_EQ(g.y, 50);
  xt::click(105, 60);
  EXPECT_EQ(rec.wait_for_events(2),
            (std::vector<std::string>{"press 1 5 10 105 60", "release 1 5 10 105 60"}));
}

}  // namespace
}  // namespace padix
