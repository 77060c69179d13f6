// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Switches on joystick buttons: "JOY1".."JOY16" read from a virtual 16-button switch interface
// through the real SDL backend.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "access/joystick_switches.h"
#include "access/switch_names.h"
#include "platform/sdl/sdl_joystick.h"

namespace padix {
namespace {

using access::SwitchChange;

class SwitchInterfaceSdl : public ::testing::Test {
 protected:
  void SetUp() override {
    index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 0, 16, 0);
    if (index_ >= 0) js_ = SDL_JoystickOpen(index_);
    if (!js_) GTEST_SKIP() << "SDL could not attach a virtual joystick: " << SDL_GetError();
  }
  void TearDown() override {
    if (js_) SDL_JoystickClose(js_);
    if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
  }
  void button(int number, bool down) { SDL_JoystickSetVirtualButton(js_, number - 1, down ? 1 : 0); }

  platform::SdlJoystick sdl{true};  // first: it initialises SDL's joystick subsystem
  int index_ = -1;
  SDL_Joystick* js_ = nullptr;
};

TEST_F(SwitchInterfaceSdl, EveryButtonNameIsItsButton) {
  for (int n = 1; n <= 16; ++n) {
    const int other = n % 16 + 1;
    access::JoystickSwitches sw;
    sw.set(access::parse_switch("JOY" + std::to_string(n)), access::parse_switch("JOY" + std::to_string(other)));
    sw.poll(sdl);
    // A button that is neither switch changes nothing.
    const int neither = other % 16 + 1;
    button(neither, true);
    EXPECT_TRUE(sw.poll(sdl).empty()) << "JOY" << n << ", button " << neither;
    button(neither, false);
    button(n, true);
    EXPECT_EQ(sw.poll(sdl), (std::vector<SwitchChange>{{1, true}})) << "JOY" << n;
    // Held down: no repeat.
    EXPECT_TRUE(sw.poll(sdl).empty()) << "JOY" << n;
    button(n, false);
    EXPECT_EQ(sw.poll(sdl), (std::vector<SwitchChange>{{1, false}})) << "JOY" << n;
    button(other, true);
    EXPECT_EQ(sw.poll(sdl), (std::vector<SwitchChange>{{2, true}})) << "JOY" << n;
    button(other, false);
    EXPECT_EQ(sw.poll(sdl), (std::vector<SwitchChange>{{2, false}})) << "JOY" << n;
  }
}

TEST_F(SwitchInterfaceSdl, AButtonDownBeforeTheSwitchesAreTakenIsNoPress) {
  button(3, true);
  access::JoystickSwitches sw;
  sw.set(access::parse_switch("JOY3"), std::nullopt);
  EXPECT_TRUE(sw.poll(sdl).empty());
  button(3, false);
  EXPECT_EQ(sw.poll(sdl), (std::vector<SwitchChange>{{1, false}}));
  button(3, true);
  EXPECT_EQ(sw.poll(sdl), (std::vector<SwitchChange>{{1, true}}));
}

}  // namespace
}  // namespace padix
