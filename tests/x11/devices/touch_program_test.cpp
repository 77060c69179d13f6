// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Padix started with a touch tablet ("ZETA") and with a graphics tablet ("GENIUS"): the
// libraries read device nodes that a FUSE file system of this test serves, and presses type
// into an xterm.
#include <chrono>
#include <thread>

#include "support/evdev_node.h"
#include "x11/devices/device_program.h"

namespace padix {
namespace {

using namespace x11test;
using testsupport::EvdevNodes;
using testsupport::DeviceShape;

input_absinfo axis(int min, int max) {
  input_absinfo a{};
  a.minimum = min;
  a.maximum = max;
  return a;
}

class TouchProgram : public DeviceProgram {
 protected:
  void SetUp() override {
    DeviceProgram::SetUp();
    if (!nodes_.ok()) GTEST_SKIP() << "no input device node can be made here: " << nodes_.why_not();
  }
  void touch(int node, int x, int y, bool down) {
    nodes_.push(node, {EvdevNodes::ev(EV_ABS, ABS_X, x), EvdevNodes::ev(EV_ABS, ABS_Y, y),
                       EvdevNodes::ev(EV_KEY, BTN_TOUCH, down ? 1 : 0),
                       EvdevNodes::ev(EV_SYN, SYN_REPORT, 0)});
  }
  std::vector<std::string> env() { return {"PADIX_INPUT_DIR=" + nodes_.folder()}; }
  EvdevNodes nodes_;
};

TEST_F(TouchProgram, TouchTabletPressesTypeIntoTheStartProgram) {
  DeviceShape s;
  s.name = "Padix Test Touch Overlay";
  s.keys = {BTN_TOUCH};
  s.axes = {{ABS_X, axis(0, 1199)}, {ABS_Y, axis(0, 1199)}};
  nodes_.add(2, s);
  write_ini("[Padix]\r\nModel=ZETA\r\nPort=AUTODETECT\r\nInterval=50\r\n");
  start(write_template(), env());
  ASSERT_NE(wait_for_window(title_), 0u) << "the start program did not open";
  EXPECT_EQ(find_window("Padix"), 0u) << "a message box came up: the tablet was not found";
  ASSERT_TRUE(wait_until([&] { return std::filesystem::exists(out_); }));

  // A quick tap between two polls still counts; a held press types once.
  touch(2, 300, 300, true);
  touch(2, 300, 300, false);
  EXPECT_EQ(typed_after(5), "hola ");
  touch(2, 800, 300, true);
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  touch(2, 800, 300, false);
  EXPECT_EQ(typed_after(9), "hola món");

  // Unplugged while pressed: nothing stays held, the program runs on.
  touch(2, 300, 300, true);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  nodes_.remove(2);
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  const std::string after = read_file(out_);
  EXPECT_LE(after.size(), 14u);
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  EXPECT_EQ(read_file(out_), after);
  EXPECT_TRUE(running(padix_));
}

TEST_F(TouchProgram, GraphicsTabletPenTypesIntoTheStartProgram) {
  DeviceShape s;
  s.name = "Padix Test Pen Tablet";
  s.keys = {BTN_TOUCH, BTN_TOOL_PEN};
  s.axes = {{ABS_X, axis(0, 3050)}, {ABS_Y, axis(0, 3050)}, {ABS_PRESSURE, axis(0, 1023)}};
  nodes_.add(0, s);
  write_ini("[Padix]\r\nModel=GENIUS\r\nPort=COM1\r\nInterval=50\r\n");
  start(write_template(), env());
  ASSERT_NE(wait_for_window(title_), 0u);
  EXPECT_EQ(find_window("Padix"), 0u) << "a message box came up: the tablet was not found";
  ASSERT_TRUE(wait_until([&] { return std::filesystem::exists(out_); }));
  // The pen at (80, 30) of the overlay, tip down for a while.
  touch(0, 80 * 3050 / 120, 30 * 3050 / 120, true);
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  touch(0, 80 * 3050 / 120, 30 * 3050 / 120, false);
  EXPECT_EQ(typed_after(4), "món");
}

}  // namespace
}  // namespace padix
