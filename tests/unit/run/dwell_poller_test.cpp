// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Dwell on the positions of every device: a marker or pen sliding over the sheet presses
// nothing, a rest presses the area once. The clock moves with the poller's ticks.
#include <gtest/gtest.h>

#include "run_fixture.h"

namespace padix::run::testing {
namespace {

// Sixteen areas of 7 units side by side, typing "a".."p".
struct Sheet : RunFixture {
  explicit Sheet(const std::string& device_model, bool dwell) {
    for (int i = 0; i < 16; ++i) add_area(1 + 7 * i, 10, 7 + 7 * i, 50, std::string(1, static_cast<char>('a' + i)));
    if (device_model != "ZETA") {
      auto* d = new ScriptedDevice;
      devices.registra(device_model, std::unique_ptr<Dispositiu>(d));
      dev = d;
    }
    poller.model = device_model;
    if (dwell) poller.permanencia.emplace(1000, 2);
  }
  // One reading at (x, y) and both timers' ticks, 100 ms later than the last.
  void reading(int x, int y) {
    dev->press(x, y);
    tick();
  }
  void nothing() {
    dev->release();
    tick();
  }
  void tick() {
    fp.clock.now += 100;
    poller.tick_timer3();
    poller.tick_timer1();
  }
  ScriptedDevice* dev = &device;
};

TEST(DwellPoller, ASlidingPositionTypesNothingAndARestTypesItsAreaOnce) {
  for (const std::string model : {"ZETA", "MARCAM", "GENIUS"}) {
    for (const bool dwell : {false, true}) {
      Sheet s(model, dwell);
      // GENIUS reads raw units (3050 to the sheet's 120) with y upwards, the tracker camera
      // pixels (640 x 480).
      auto at = [&](int x, int y) {
        if (model == "GENIUS")
          s.reading(x * 3050 / 120 + 10, (120 - y) * 3050 / 120 + 10);
        else if (model == "MARCAM")
          s.reading(x * 640 / 120 + 2, y * 480 / 120 + 2);
        else
          s.reading(x, y);
      };
      // Across the row, two units a tick.
      for (int x = 4; x <= 112; x += 2) at(x, 30);
      const std::string slid = s.typed();
      // Then a rest on "e", trembling by a unit, for two seconds.
      for (int i = 0; i < 20; ++i) at(31 + i % 2, 30 + (i / 2) % 2);
      const std::string rested = s.typed().substr(slid.size());
      if (dwell) {
        EXPECT_EQ(slid, "") << model << ": the slide pressed areas on the way";
        EXPECT_EQ(rested, "e") << model;
      } else {
        EXPECT_EQ(slid.size(), 16u) << model << ": without dwell every area on the way runs";
      }
    }
  }
}

TEST(DwellPoller, LiftingAndRestingAgainPressesAgain) {
  Sheet s("ZETA", true);
  for (int i = 0; i < 12; ++i) s.reading(31, 30);
  s.nothing();
  for (int i = 0; i < 12; ++i) s.reading(31, 30);
  // Moving to "f" and back to "e" is leaving it.
  for (int i = 0; i < 12; ++i) s.reading(38, 30);
  for (int i = 0; i < 12; ++i) s.reading(31, 30);
  EXPECT_EQ(s.typed(), "eefe");
}

TEST(DwellPoller, OnScreenPointerRestsOnTheSheetOnly) {
  Sheet s("ZETA", true);
  s.engine.state.dispositiu_present = false;
  s.window.run_panel = true;
  s.poller.desperta = [&] { s.poller.clics_pendents(); };
  // Passing over, then resting on "c" (without further motion, the clock alone moves).
  for (int x = 90; x >= 20; x -= 5) {
    s.fp.clock.now += 50;
    s.poller.apunta_tauleta(std::pair{x + 0.3, 30.0});
  }
  for (int i = 0; i < 25; ++i) {
    s.fp.clock.now += 50;
    s.poller.tick_permanencia();
  }
  // Off the sheet (over the finish button) the count stops.
  s.poller.apunta_tauleta(std::nullopt);
  for (int i = 0; i < 30; ++i) {
    s.fp.clock.now += 50;
    s.poller.tick_permanencia();
  }
  EXPECT_EQ(s.typed(), "c");
}

}  // namespace
}  // namespace padix::run::testing
