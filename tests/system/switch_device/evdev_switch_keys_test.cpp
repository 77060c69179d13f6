// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Switch keys read from a switch interface's input device node: its key codes become switch
// presses and releases, autorepeat and other keys are dropped, a device without the keys is
// refused, and an unplugged one gives its switches up.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/evdev/evdev_switch_keys.h"
#include "platform/evdev/key_codes.h"
#include "support/evdev_node.h"

namespace padix {
namespace {

using testsupport::EvdevNodes;
using testsupport::DeviceShape;
using platform::KeyStroke;
using platform::SwitchEvent;

EvdevNodes& nodes() {
  static EvdevNodes n;
  return n;
}

DeviceShape switch_box() {
  DeviceShape s;
  s.name = "Padix Test Switch Interface";
  s.keys = {KEY_F9, KEY_F10, KEY_SPACE, KEY_ENTER};
  return s;
}

class SwitchDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!nodes().ok())
      GTEST_SKIP() << "no input device node can be made here: no /dev/uinput, and FUSE: " << nodes().why_not();
  }
  std::string node(int n) const { return nodes().folder() + "/event" + std::to_string(n); }
  // Reads until n events came or a generous time passed.
  static std::vector<SwitchEvent> read(platform::SwitchKeys& k, std::size_t n) {
    std::vector<SwitchEvent> all;
    for (int i = 0; i < 500 && all.size() < n; ++i) {
      for (const SwitchEvent& e : k.events()) all.push_back(e);
      if (all.size() < n) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return all;
  }
};

TEST_F(SwitchDevice, KeysBecomeSwitchPressesWithoutRepeats) {
  nodes().add(1, switch_box());
  platform::evdev::EvdevSwitchKeys keys(node(1));
  ASSERT_TRUE(keys.take({{1, KeyStroke::down(platform::Key::F9)}, {2, KeyStroke::character(U' ')}}))
      << keys.why_not();
  EXPECT_GE(keys.descriptor(), 0);
  nodes().push(1, {EvdevNodes::ev(EV_MSC, MSC_SCAN, 7), EvdevNodes::ev(EV_KEY, KEY_F9, 1),
                   EvdevNodes::ev(EV_SYN, SYN_REPORT, 0), EvdevNodes::ev(EV_KEY, KEY_F9, 2),
                   EvdevNodes::ev(EV_KEY, KEY_F9, 2), EvdevNodes::ev(EV_KEY, KEY_ENTER, 1),
                   EvdevNodes::ev(EV_KEY, KEY_F9, 0), EvdevNodes::ev(EV_KEY, KEY_SPACE, 1),
                   EvdevNodes::ev(EV_KEY, KEY_SPACE, 0), EvdevNodes::ev(EV_SYN, SYN_REPORT, 0)});
  const auto got = read(keys, 4);
  ASSERT_EQ(got.size(), 4u);
  const std::pair<int, bool> want[] = {{1, true}, {1, false}, {2, true}, {2, false}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(got[i].number, want[i].first) << i;
    EXPECT_EQ(got[i].down, want[i].second) << i;
  }
  keys.give_back();
  EXPECT_EQ(keys.descriptor(), -1);
  nodes().remove(1);
}

TEST_F(SwitchDevice, ADeviceWithoutTheKeysOrNoDeviceIsRefused) {
  nodes().add(2, switch_box());
  platform::evdev::EvdevSwitchKeys keys(node(2));
  EXPECT_FALSE(keys.take({{1, KeyStroke::down(platform::Key::F1)}}));
  EXPECT_NE(keys.why_not().find("no key"), std::string::npos) << keys.why_not();
  platform::evdev::EvdevSwitchKeys none(node(9));
  EXPECT_FALSE(none.take({{1, KeyStroke::down(platform::Key::F9)}}));
  EXPECT_EQ(none.descriptor(), -1);
  nodes().remove(2);
}

TEST_F(SwitchDevice, AnUnpluggedDeviceGivesItsSwitchesUp) {
  nodes().add(3, switch_box());
  platform::evdev::EvdevSwitchKeys keys(node(3));
  ASSERT_TRUE(keys.take({{1, KeyStroke::down(platform::Key::F10)}}));
  nodes().remove(3);
  EXPECT_TRUE(keys.events().empty());
  EXPECT_EQ(keys.descriptor(), -1);
}

TEST(SwitchCodes, KeysAndCharactersGiveKernelCodes) {
  EXPECT_EQ(platform::evdev::evdev_key_code(KeyStroke::down(platform::Key::F9)), KEY_F9);
  EXPECT_EQ(platform::evdev::evdev_key_code(KeyStroke::down(platform::Key::Enter)), KEY_ENTER);
  EXPECT_EQ(platform::evdev::evdev_key_code(KeyStroke::character(U'Q')), KEY_Q);
  EXPECT_EQ(platform::evdev::evdev_key_code(KeyStroke::character(U'1')), KEY_1);
  EXPECT_FALSE(platform::evdev::evdev_key_code(KeyStroke::character(U'ñ')));
}

// The Wayland virtual keyboard writes these codes too: the modifiers it holds and the keys whose
// kernel names differ from the program's.
TEST(SwitchCodes, TheVirtualKeyboardsModifiersAndRenamedKeys) {
  using platform::Key;
  const std::pair<Key, int> cases[] = {{Key::Shift, KEY_LEFTSHIFT}, {Key::Control, KEY_LEFTCTRL},
                                       {Key::Alt, KEY_LEFTALT},     {Key::Break, KEY_PAUSE},
                                       {Key::PrintScreen, KEY_SYSRQ}, {Key::Escape, KEY_ESC},
                                       {Key::F16, KEY_F16}};
  for (const auto& [key, code] : cases) EXPECT_EQ(platform::evdev::kernel_key_code(key), code);
}

}  // namespace
}  // namespace padix
