// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Dance-pad readings into direction letters.
#include <gtest/gtest.h>

#include "devices/dance_pad.h"
#include "platform/fake/fake_platform.h"

namespace padix::devices {
namespace {

using platform::JoystickState;

TEST(BallJoystick, LettersOfEachReading) {
  const std::uint32_t c = 32767;
  struct Case {
    const char* what;
    JoystickState s;
    const char* text;
  };
  const Case cases[] = {
      {"at rest", {c, c, c, 0}, ""},
      {"1.31 times the centre", {static_cast<std::uint32_t>(1.31 * c), c, c, 0}, "D"},
      {"1.3 times the centre exactly", {42597, c, c, 0}, ""},  // 1.3 * 32767 = 42597.1
      {"left", {0, c, c, 0}, "E"},
      {"forward", {c, 0, c, 0}, "A"},
      {"back", {c, 65535, c, 0}, "R"},
      {"right and down", {65535, 65535, c, 0}, "DR"},
      {"buttons 1 and 3", {c, c, c, 5}, "13"},
      {"button 4", {c, c, c, 8}, "4"},
      {"buttons beyond the 16th are ignored", {c, c, c, 0x10000}, ""},
  };
  for (const Case& k : cases) {
    platform::fake::FakeJoystick js;
    js.sticks[0] = {c, c, c, 0};
    BallJoystick pad(js);
    ASSERT_TRUE(pad.inicia());
    js.sticks[0] = k.s;
    EXPECT_EQ(pad.llegeix_joystick(), k.text) << k.what;
  }
}

TEST(BallJoystick, TheJoystickFoundIsTheOneRead) {
  platform::fake::FakeJoystick js;
  js.sticks[2] = {32767, 32767, 32767, 0};  // the third joystick
  BallJoystick pad(js);
  ASSERT_TRUE(pad.inicia());
  EXPECT_EQ(pad.joystick_actual, 3);
  js.sticks[2].buttons = 2;
  EXPECT_EQ(pad.llegeix_joystick(), "2");
}

TEST(BallJoystick, TheJoystickChosenIsReadOthersNot) {
  platform::fake::FakeJoystick js;
  js.sticks[0] = {32767, 32767, 32767, 0};
  js.sticks[1] = {32767, 32767, 32767, 0};
  BallJoystick pad(js);
  ASSERT_TRUE(pad.inicia(2));
  EXPECT_EQ(pad.joystick_actual, 2);
  js.sticks[0].buttons = 1;
  EXPECT_EQ(pad.llegeix_joystick(), "");
  js.sticks[1].buttons = 2;
  EXPECT_EQ(pad.llegeix_joystick(), "2");
  // A choice that is not plugged in: the first that answers.
  ASSERT_TRUE(pad.inicia(5));
  EXPECT_EQ(pad.joystick_actual, 1);
}

TEST(BallJoystick, NoneOrUnpluggedGivesNoPress) {
  platform::fake::FakeJoystick js;
  BallJoystick pad(js);
  EXPECT_FALSE(pad.inicia());
  EXPECT_EQ(pad.joystick_actual, BallJoystick::kCap);
  EXPECT_EQ(pad.llegeix_joystick(), "");

  js.sticks[0] = {32767, 32767, 32767, 0};
  ASSERT_TRUE(pad.inicia());
  js.sticks.clear();  // pulled out
  EXPECT_EQ(pad.llegeix_joystick(), "");
}

TEST(BallJoystick, ACentreAtTheEdgeDoesNotHoldADirection) {
  platform::fake::FakeJoystick js;
  js.sticks[0] = {0, 65535, 0, 0};  // nonsense at start-up
  BallJoystick pad(js);
  ASSERT_TRUE(pad.inicia());
  js.sticks[0] = {33000, 33000, 0, 0};
  EXPECT_EQ(pad.llegeix_joystick(), "");
  js.sticks[0] = {65535, 33000, 0, 0};
  EXPECT_EQ(pad.llegeix_joystick(), "D");
}

// A pad whose axes rest at their minimum (digital arrows wired as axes): the rest is learned,
// so a step is one direction and rest is no press.
TEST(BallJoystick, AxesRestingAtTheirMinimum) {
  platform::fake::FakeJoystick js;
  js.sticks[0] = {0, 0, 0, 0};
  BallJoystick pad(js);
  ASSERT_TRUE(pad.inicia());
  EXPECT_EQ(pad.llegeix_joystick(), "");
  js.sticks[0] = {65535, 0, 0, 0};
  EXPECT_EQ(pad.llegeix_joystick(), "D");
  js.sticks[0] = {0, 65535, 0, 0};
  EXPECT_EQ(pad.llegeix_joystick(), "R");
  js.sticks[0] = {0, 0, 0, 0};
  EXPECT_EQ(pad.llegeix_joystick(), "");
}

// Readings that came between two samples: a step that came and went is reported once.
struct SteppingJoystick : platform::Joystick {
  std::optional<JoystickState> read(int) override { return now; }
  std::vector<JoystickState> readings(int) override {
    auto out = between;
    between.clear();
    out.push_back(now);
    return out;
  }
  JoystickState now{32767, 32767, 32767, 0};
  std::vector<JoystickState> between;
};

TEST(BallJoystick, AStepBetweenTwoSamplesIsReportedOnce) {
  SteppingJoystick js;
  BallJoystick pad(js);
  ASSERT_TRUE(pad.inicia());
  js.between = {{65535, 32767, 32767, 0}, {32767, 32767, 32767, 0}};
  EXPECT_EQ(pad.llegeix_joystick(), "D");
  EXPECT_EQ(pad.llegeix_joystick(), "");
  js.between = {{32767, 32767, 32767, 2}, {32767, 32767, 32767, 0}};
  EXPECT_EQ(pad.llegeix_joystick(), "2");
}

}  // namespace
}  // namespace padix::devices
