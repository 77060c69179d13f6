// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// A virtual joystick attached to SDL is read by the real SDL backend, turned into direction
// letters by the dance-pad driver and into pad squares by the device sampler.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>

#include "actions/engine.h"
#include "devices/dance_pad.h"
#include "devices/drivers.h"
#include "model/template_model.h"
#include "platform/fake/fake_platform.h"
#include "platform/sdl/sdl_joystick.h"
#include "run/poller.h"
#include "support/virtual_pad.h"
#include "unit/run/run_fixture.h"

namespace padix {
namespace {

using testsupport::VirtualPad;

class DancePadSdl : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!pad.ok()) GTEST_SKIP() << "SDL could not attach a virtual joystick: " << SDL_GetError();
    pad.rest();
    devices.registra("DANCEPAD", std::make_unique<devices::DriverBall>(ball));
    poller.model = "DANCEPAD";
    ASSERT_TRUE(run::inicia_dispositiu(devices, "DANCEPAD", 7, 0));
  }
  // One sampler tick, then the poller's reading, as the program's two timers take them.
  run::Posicio square() {
    poller.tick_timer3();
    const run::Posicio p = poller.posicio_ball;
    poller.llegeix_posicio();
    return p;
  }

  platform::SdlJoystick sdl{true};  // before the pad: it initialises SDL's joystick subsystem
  VirtualPad pad;
  platform::fake::FakePlatform fp;
  TemplateModel model{fp.beep};
  Engine engine{fp.platform, model};
  run::testing::RecordingWindow window;
  run::Dispositius devices;
  devices::BallJoystick ball{sdl};
  run::Poller poller{engine, devices, window};
};

TEST_F(DancePadSdl, EachDirectionAndButtonPressesItsSquare) {
  struct Case {
    const char* what;
    int x, y;
    Uint8 hat;
    int button;
    run::Posicio expected;
  };
  const Case cases[] = {
      {"rest", 0, 0, SDL_HAT_CENTERED, -1, {0, 0}},
      {"axis right", 32767, 0, SDL_HAT_CENTERED, -1, {100, 60}},
      {"axis left", -32768, 0, SDL_HAT_CENTERED, -1, {20, 60}},
      {"axis forward", 0, -32768, SDL_HAT_CENTERED, -1, {60, 20}},
      {"axis back", 0, 32767, SDL_HAT_CENTERED, -1, {60, 100}},
      {"hat right", 0, 0, SDL_HAT_RIGHT, -1, {100, 60}},
      {"hat up", 0, 0, SDL_HAT_UP, -1, {60, 20}},
      {"button 1", 0, 0, SDL_HAT_CENTERED, 0, {20, 100}},
      {"button 2", 0, 0, SDL_HAT_CENTERED, 1, {100, 100}},
      {"button 3", 0, 0, SDL_HAT_CENTERED, 2, {100, 20}},
      {"button 4", 0, 0, SDL_HAT_CENTERED, 3, {20, 20}},
      {"small tilt inside the dead zone", 8000, -8000, SDL_HAT_CENTERED, -1, {0, 0}},
      {"diagonal", 32767, 32767, SDL_HAT_CENTERED, -1, {0, 0}},
      {"hat diagonal", 0, 0, SDL_HAT_LEFTUP, -1, {0, 0}},
  };
  for (const Case& c : cases) {
    pad.rest();
    pad.axes(c.x, c.y);
    pad.hat(c.hat);
    if (c.button >= 0) pad.button(c.button, true);
    EXPECT_EQ(square(), c.expected) << c.what;
  }
  pad.rest();
  pad.button(0, true);
  pad.button(2, true);
  EXPECT_EQ(square(), (run::Posicio{0, 0})) << "two buttons";
  EXPECT_EQ(poller.llegeix_posicio().resultat, 0);
  pad.rest();
  pad.button(3, true);
  square();
  EXPECT_EQ(poller.llegeix_posicio().resultat, -1);
}

TEST_F(DancePadSdl, PulledOutMidPressReleasesAndPluggedBackIsReadAgain) {
  pad.axes(32767, 0);
  EXPECT_EQ(square(), (run::Posicio{100, 60}));
  pad.unplug();
  EXPECT_EQ(square(), (run::Posicio{0, 0}));
  EXPECT_EQ(square(), (run::Posicio{0, 0}));

  VirtualPad again;
  ASSERT_TRUE(again.ok());
  again.rest();
  EXPECT_EQ(square(), (run::Posicio{0, 0}));
  again.button(1, true);
  EXPECT_EQ(square(), (run::Posicio{100, 100}));
}

// A step that SDL took in and that ended before the next sample still presses once.
TEST_F(DancePadSdl, AStepShorterThanASampleIsSeenOnce) {
  struct Case {
    const char* what;
    std::function<void(bool)> step;
    run::Posicio expected;
  };
  const Case cases[] = {
      {"button 1", [this](bool down) { pad.button(0, down); }, {20, 100}},
      {"axis right", [this](bool down) { pad.axes(down ? 32767 : 0, 0); }, {100, 60}},
      {"hat up", [this](bool down) { pad.hat(down ? SDL_HAT_UP : SDL_HAT_CENTERED); }, {60, 20}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(square(), (run::Posicio{0, 0})) << c.what;
    c.step(true);
    SDL_JoystickUpdate();  // the pad's events reach SDL between two samples
    c.step(false);
    SDL_JoystickUpdate();
    EXPECT_EQ(square(), c.expected) << c.what;
    EXPECT_EQ(square(), (run::Posicio{0, 0})) << c.what << ": reported once";
  }
}

// Unplugging the pad in use never makes the other pad (now the first joystick) read against
// the old pad's rest.
TEST_F(DancePadSdl, UnpluggingOneOfTwoPadsNeverReadsTheOther) {
  VirtualPad other;
  ASSERT_TRUE(other.ok());
  other.rest();
  other.axes(32767, 0);  // held to the right
  EXPECT_EQ(square(), (run::Posicio{0, 0}));
  pad.unplug();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(square(), (run::Posicio{0, 0}));
}

// A pad whose axes rest at their minimum: rest is no press and each step one direction.
TEST_F(DancePadSdl, AxesRestingAtTheirMinimum) {
  pad.unplug();
  VirtualPad low;
  ASSERT_TRUE(low.ok());
  low.rest();
  low.axes(-32768, -32768);
  ASSERT_TRUE(run::inicia_dispositiu(devices, "DANCEPAD", 7, 0));
  EXPECT_EQ(square(), (run::Posicio{0, 0}));
  low.axes(32767, -32768);
  EXPECT_EQ(square(), (run::Posicio{100, 60}));
  low.axes(-32768, 32767);
  EXPECT_EQ(square(), (run::Posicio{60, 100}));
  low.axes(-32768, -32768);
  EXPECT_EQ(square(), (run::Posicio{0, 0}));
}

TEST(SdlJoystickRecord, AxesHatAndButtonsAsTheWindowsRecord) {
  const auto s = platform::joystick_record(-32768, 32767, 0, SDL_HAT_CENTERED, 0x1FFFF);
  EXPECT_EQ(s.x, 0u);
  EXPECT_EQ(s.y, 65535u);
  EXPECT_EQ(s.z, 32768u);
  EXPECT_EQ(s.buttons, 0xFFFFu);
  const auto h = platform::joystick_record(0, 0, 0, SDL_HAT_LEFTDOWN, 0);
  EXPECT_EQ(h.x, 0u);
  EXPECT_EQ(h.y, 65535u);
}

}  // namespace
}  // namespace padix
