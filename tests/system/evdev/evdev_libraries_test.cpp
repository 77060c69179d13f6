// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// libtauleta.so and libgenius.so, loaded as the program loads them, read input device nodes
// that a FUSE file system serves: libevdev runs unchanged on them.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "candidates.h"
#include "platform/devicelibs/device_libraries.h"
#include "support/evdev_node.h"

namespace padix {
namespace {

using testsupport::EvdevNodes;
using testsupport::DeviceShape;

// Mounted once for the program and unmounted at its exit.
EvdevNodes& nodes() {
  static EvdevNodes n;
  static const bool dir_set = n.ok() && ::setenv("PADIX_INPUT_DIR", n.folder().c_str(), 1) == 0;
  (void)dir_set;
  return n;
}

input_absinfo axis(int min, int max) {
  input_absinfo a{};
  a.minimum = min;
  a.maximum = max;
  return a;
}

DeviceShape touch_tablet(int x_max = 4095) {
  DeviceShape s;
  s.name = "Padix Test Touch Overlay";
  s.keys = {BTN_TOUCH};
  s.axes = {{ABS_X, axis(0, x_max)}, {ABS_Y, axis(0, 4095)}};
  return s;
}

DeviceShape pen_tablet() {
  DeviceShape s;
  s.name = "Padix Test Pen Tablet";
  s.keys = {BTN_TOUCH, BTN_TOOL_PEN, BTN_STYLUS};
  s.axes = {{ABS_X, axis(0, 15200)}, {ABS_Y, axis(0, 9500)}, {ABS_PRESSURE, axis(0, 4095)}};
  return s;
}

std::vector<input_event> frame(std::vector<input_event> e) {
  e.push_back(EvdevNodes::ev(EV_SYN, SYN_REPORT, 0));
  return e;
}

class EvdevLibraries : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!nodes().ok())
      GTEST_SKIP() << "no input device node can be made here: no /dev/uinput, and FUSE: "
                   << nodes().why_not();
  }
  struct Read {
    std::int32_t r, x, y;
  };
  Read read() {
    Read v{};
    v.r = tauleta.llegeix_tauleta(v.x, v.y);
    return v;
  }
  static platform::TabletLibraryLoader tauleta;
  static platform::GeniusLibraryLoader genius;
};

platform::TabletLibraryLoader EvdevLibraries::tauleta{PADIX_TAULETA_LIB};
platform::GeniusLibraryLoader EvdevLibraries::genius{PADIX_GENIUS_LIB};

TEST_F(EvdevLibraries, TouchTabletPressesTapsAndUnplugging) {
  using E = EvdevNodes;
  nodes().add(3, touch_tablet());
  nodes().add(4, pen_tablet());  // not a touch tablet
  DeviceShape touchpad = touch_tablet();
  touchpad.name = "Padix Test Touchpad";
  touchpad.keys.insert(BTN_TOOL_FINGER);
  touchpad.props = {INPUT_PROP_POINTER};
  nodes().add(1, touchpad);  // listed first, and never taken
  ASSERT_TRUE(tauleta.available());
  EXPECT_EQ(tauleta.test_tauleta(1, 0), 0) << "LPT1 never answers";
  ASSERT_NE(tauleta.test_tauleta(0, 200), 0);
  EXPECT_EQ(tauleta.get_port_tauleta(), 7);
  EXPECT_NE(tauleta.test_tauleta(0, 200), 0) << "the open tablet answers again";

  EXPECT_EQ(read().r, 0);
  nodes().push(3, frame({E::ev(EV_ABS, ABS_X, 2048), E::ev(EV_ABS, ABS_Y, 1024), E::ev(EV_KEY, BTN_TOUCH, 1)}));
  Read v = read();
  EXPECT_EQ(v.r, 1);
  EXPECT_EQ(v.x, 60);
  EXPECT_EQ(v.y, 30);
  EXPECT_EQ(read().r, 1) << "held";
  nodes().push(3, frame({E::ev(EV_KEY, BTN_TOUCH, 0)}));
  EXPECT_EQ(read().r, 0);

  // A tap between two readings is reported once.
  nodes().push(3, frame({E::ev(EV_ABS, ABS_X, 4095), E::ev(EV_ABS, ABS_Y, 4095), E::ev(EV_KEY, BTN_TOUCH, 1)}));
  nodes().push(3, frame({E::ev(EV_KEY, BTN_TOUCH, 0)}));
  v = read();
  EXPECT_EQ(v.r, 1);
  EXPECT_EQ(v.x, 120);
  EXPECT_EQ(read().r, 0);

  // Pulled out while pressed: released at once, and found again when it comes back.
  nodes().push(3, frame({E::ev(EV_KEY, BTN_TOUCH, 1)}));
  EXPECT_EQ(read().r, 1);
  nodes().remove(3);
  EXPECT_EQ(read().r, 0);
  EXPECT_EQ(read().r, 0);
  nodes().add(3, touch_tablet());
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  EXPECT_EQ(read().r, 0);  // reopened here
  nodes().push(3, frame({E::ev(EV_ABS, ABS_X, 1024), E::ev(EV_ABS, ABS_Y, 3072), E::ev(EV_KEY, BTN_TOUCH, 1)}));
  v = read();
  EXPECT_EQ(v.r, 1);
  EXPECT_EQ(v.x, 30);
  EXPECT_EQ(v.y, 90);

  nodes().remove(3);
  nodes().remove(4);
  nodes().remove(1);
  read();
}

TEST_F(EvdevLibraries, NeitherATouchpadNorATouchScreenIsTakenUnlessChosen) {
  using E = EvdevNodes;
  DeviceShape touchpad = touch_tablet();
  touchpad.name = "Padix Test Touchpad";
  touchpad.keys.insert(BTN_TOOL_FINGER);
  touchpad.props = {INPUT_PROP_POINTER};
  nodes().add(1, touchpad);
  EXPECT_EQ(tauleta.test_tauleta(0, 0), 0);
  DeviceShape screen = touch_tablet();
  screen.name = "Padix Test Touchscreen";
  screen.props = {INPUT_PROP_DIRECT};
  nodes().add(2, screen);
  EXPECT_EQ(tauleta.test_tauleta(0, 0), 0) << "the screen drives the display";

  // Chosen by name ([Padix] Dispositiu), it is taken.
  ::setenv("PADIX_DISPOSITIU", "Padix Test Touchscreen", 1);
  EXPECT_NE(tauleta.test_tauleta(0, 0), 0);
  nodes().push(2, frame({E::ev(EV_ABS, ABS_X, 4095), E::ev(EV_ABS, ABS_Y, 0), E::ev(EV_KEY, BTN_TOUCH, 1)}));
  EXPECT_EQ(read().r, 1);
  ::unsetenv("PADIX_DISPOSITIU");
  nodes().remove(1);
  nodes().remove(2);
  read();
}

// The list the configuration dialog offers holds the screen too, marked; choosing another
// device while one is open moves the library to the device chosen.
TEST_F(EvdevLibraries, CandidatesListTheScreenAndAChoiceMovesTheLibraryToIt) {
  using E = EvdevNodes;
  DeviceShape overlay = touch_tablet();
  overlay.name = "Padix Test Overlay";
  nodes().add(1, overlay);
  DeviceShape screen = touch_tablet();
  screen.name = "Padix Test Touchscreen";
  screen.props = {INPUT_PROP_DIRECT};
  nodes().add(2, screen);
  const auto list = evdev::list_candidates();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].name, "Padix Test Overlay");
  EXPECT_FALSE(list[0].screen);
  EXPECT_EQ(list[1].key(), "Padix Test Touchscreen");  // no by-id link: kept by its name
  EXPECT_TRUE(list[1].screen);

  ::unsetenv("PADIX_DISPOSITIU");
  ASSERT_NE(tauleta.test_tauleta(0, 0), 0);
  const auto touch = frame({E::ev(EV_ABS, ABS_X, 4095), E::ev(EV_ABS, ABS_Y, 0), E::ev(EV_KEY, BTN_TOUCH, 1)});
  nodes().push(2, touch);
  EXPECT_EQ(read().r, 0) << "the overlay is read, not the screen";
  ::setenv("PADIX_DISPOSITIU", list[1].key().c_str(), 1);
  ASSERT_NE(tauleta.test_tauleta(0, 0), 0);
  nodes().push(2, touch);
  EXPECT_EQ(read().r, 1) << "the screen chosen now is read";
  ::unsetenv("PADIX_DISPOSITIU");
  nodes().remove(1);
  nodes().remove(2);
  read();
}

// A touch screen and an overlay tablet: the overlay is used; unplugged, nothing takes its
// place; plugged back, it is read again. A device chosen by its node path is followed too.
TEST_F(EvdevLibraries, TheOverlayIsFollowedAcrossUnpluggingNeverTheScreen) {
  using E = EvdevNodes;
  DeviceShape screen = touch_tablet();
  screen.name = "Padix Test Touchscreen";
  screen.props = {INPUT_PROP_DIRECT};
  nodes().add(1, screen);
  DeviceShape other = touch_tablet();
  other.name = "Padix Test Second Overlay";
  nodes().add(2, other);
  nodes().add(6, touch_tablet());
  struct Case {
    const char* what;
    const char* chosen;  // empty: the first overlay
    int node;
    std::int16_t port;  // another port each time, so the library looks again
  };
  const std::string by_path = nodes().folder() + "/event6";
  const Case cases[] = {{"the first overlay", "", 2, 0}, {"chosen by path", by_path.c_str(), 6, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (*c.chosen) ::setenv("PADIX_DISPOSITIU", c.chosen, 1);
    ASSERT_NE(tauleta.test_tauleta(c.port, 0), 0);
    nodes().push(c.node, frame({E::ev(EV_ABS, ABS_X, 2048), E::ev(EV_ABS, ABS_Y, 2048), E::ev(EV_KEY, BTN_TOUCH, 1)}));
    EXPECT_EQ(read().r, 1);
    const DeviceShape shape = c.node == 2 ? other : touch_tablet();
    nodes().remove(c.node);
    EXPECT_EQ(read().r, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    // The screen and the other overlay are pressed meanwhile: neither takes the tablet's place.
    for (int n : {1, c.node == 2 ? 6 : 2})
      nodes().push(n, frame({E::ev(EV_ABS, ABS_X, 100), E::ev(EV_ABS, ABS_Y, 100), E::ev(EV_KEY, BTN_TOUCH, 1)}));
    EXPECT_EQ(read().r, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_EQ(read().r, 0);
    for (int n : {1, c.node == 2 ? 6 : 2}) nodes().push(n, frame({E::ev(EV_KEY, BTN_TOUCH, 0)}));
    nodes().add(c.node, shape);
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_EQ(read().r, 0);  // reopened here
    nodes().push(c.node, frame({E::ev(EV_ABS, ABS_X, 4095), E::ev(EV_ABS, ABS_Y, 4095), E::ev(EV_KEY, BTN_TOUCH, 1)}));
    const Read v = read();
    EXPECT_EQ(v.r, 1);
    EXPECT_EQ(v.x, 120);
    nodes().push(c.node, frame({E::ev(EV_KEY, BTN_TOUCH, 0)}));
    read();
    ::unsetenv("PADIX_DISPOSITIU");
  }
  for (int n : {1, 2, 6}) nodes().remove(n);
  read();
}

TEST_F(EvdevLibraries, ATabletWithAnAxisOfNoWidthIsNotUsed) {
  nodes().add(5, touch_tablet(0));
  EXPECT_EQ(tauleta.test_tauleta(0, 0), 0);
  EXPECT_EQ(read().r, 0);
  nodes().remove(5);
}

TEST_F(EvdevLibraries, GeniusLibraryReadsThePenTipNotTheHover) {
  using E = EvdevNodes;
  nodes().add(6, pen_tablet());
  ASSERT_TRUE(genius.available());
  EXPECT_EQ(genius.busca_tabla(), 1);
  EXPECT_NE(genius.inicia_tabla(2), 0) << "there is one pen tablet";
  ASSERT_EQ(genius.inicia_tabla(1), 0);
  std::int32_t x = -1, y = -1;
  nodes().push(6, frame({E::ev(EV_ABS, ABS_X, 7600), E::ev(EV_ABS, ABS_Y, 4750), E::ev(EV_KEY, BTN_TOOL_PEN, 1)}));
  EXPECT_EQ(genius.lee_tabla(x, y), 0) << "hovering";
  nodes().push(6, frame({E::ev(EV_ABS, ABS_PRESSURE, 800), E::ev(EV_KEY, BTN_TOUCH, 1)}));
  EXPECT_GT(genius.lee_tabla(x, y), 0);
  EXPECT_EQ(x, 1525);
  EXPECT_EQ(y, 1525);
  nodes().push(6, frame({E::ev(EV_ABS, ABS_X, 15200), E::ev(EV_ABS, ABS_Y, 0)}));
  EXPECT_GT(genius.lee_tabla(x, y), 0);
  EXPECT_EQ(x, 3050);
  EXPECT_EQ(y, 3050) << "y counts from the bottom edge";
  genius.finaliza_tabla();
  EXPECT_EQ(genius.lee_tabla(x, y), 0);
  nodes().remove(6);
  EXPECT_EQ(genius.busca_tabla(), 0);
}

}  // namespace
}  // namespace padix
