// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The press poller and the device sampler stepped tick by tick.
#include <gtest/gtest.h>

#include "run_fixture.h"

namespace padix::run::testing {
namespace {

class PollerTest : public ::testing::Test, public RunFixture {};

TEST_F(PollerTest, HeldPressRunsItsAreaOnce) {
  add_area(10, 10, 50, 50, "a");
  device.press(30, 12);
  ticks(10);
  EXPECT_EQ(typed(), "a");
  EXPECT_EQ(engine.state.darrera_area, 1);
}

TEST_F(PollerTest, ReleaseNeedsFiveIdleTicksBeforeTheSameAreaRunsAgain) {
  struct Case {
    int idle_ticks;
    std::string typed;
  };
  for (const Case& c : {Case{3, "a"}, Case{4, "a"}, Case{5, "aa"}, Case{9, "aa"}}) {
    RunFixture f;
    f.add_area(10, 10, 50, 50, "a");
    f.device.press(30, 12);
    f.ticks(2);
    f.device.release();
    f.ticks(c.idle_ticks);
    f.device.press(31, 13);
    f.ticks(2);
    EXPECT_EQ(f.typed(), c.typed) << c.idle_ticks << " idle ticks";
  }
}

TEST_F(PollerTest, AnotherAreaRunsAtOnceWithoutARelease) {
  add_area(0, 0, 40, 40, "a");
  add_area(60, 60, 100, 100, "b");
  device.press(20, 20);
  ticks(1);
  device.press(80, 80);
  ticks(1);
  EXPECT_EQ(typed(), "ab");
}

TEST_F(PollerTest, RepeatFlagRunsTheAreaAtEveryTick) {
  add_area(10, 10, 50, 50, "r", 1);
  device.press(30, 30);
  ticks(4);
  EXPECT_EQ(typed(), "rrrr");
}

TEST_F(PollerTest, PointWithZeroCoordinateIsNoPress) {
  add_area(0, 0, 50, 50, "a");
  device.press(0, 20);
  ticks(3);
  device.press(20, 0);
  ticks(3);
  EXPECT_EQ(typed(), "");
}

TEST_F(PollerTest, SoundFeedbackBeepsOnEveryPressTickOnlyWhenOn) {
  add_area(10, 10, 50, 50, "a");
  device.press(30, 30);
  ticks(3);
  EXPECT_EQ(fp.beep.count, 0);
  model.t.so_actiu = true;
  ticks(3);
  EXPECT_EQ(fp.beep.count, 3);
}

TEST_F(PollerTest, IdleCounterSaturatesInsteadOfWrapping) {
  poller.comptador_repos = 32767;
  engine.state.darrera_area = 1;
  ticks(1);
  EXPECT_EQ(poller.comptador_repos, 32767);
  window.tool = 1;
  ticks(1);
  EXPECT_EQ(poller.comptador_repos, 32767);
}

// The area tool: a lift shorter than 12 ticks continues the rectangle, 12 finish it.
TEST_F(PollerTest, DrawingToolFinishesTheAreaAfterTwelveIdleTicks) {
  using S = RecordingWindow::Step;
  for (int idle : {11, 12}) {
    RunFixture f;
    f.window.tool = 1;
    f.device.press(100, 30);
    f.ticks(1);
    f.device.press(20, 90);
    f.ticks(1);
    f.device.release();
    const int beeps_before = f.fp.beep.count;
    f.ticks(idle);
    if (idle == 11) {
      EXPECT_TRUE(f.window.drawing);
      EXPECT_EQ(f.fp.beep.count - beeps_before, 1);  // the lift
      f.device.press(40, 50);
      f.ticks(1);
      EXPECT_EQ(f.window.steps.back(), (S{40, 50, 1}));
    } else {
      EXPECT_FALSE(f.window.drawing);
      EXPECT_EQ(f.fp.beep.count - beeps_before, 2);  // the lift and the end
      EXPECT_EQ(f.window.steps.back(), (S{20, 90, 2}));
    }
    EXPECT_EQ(f.window.steps.front(), (S{100, 30, 0}));
    EXPECT_EQ(f.typed(), "");  // drawing never runs areas
  }
}

// A band the mouse draws (here: the window says a band is open that no tablet press began)
// belongs to the mouse: idle ticks without a tablet never end it, and tablet presses wait.
TEST_F(PollerTest, DrawingBranchLeavesTheMouseBandAlone) {
  RunFixture f;
  f.window.tool = 1;
  f.window.drawing = true;
  f.device.release();
  f.ticks(40);
  EXPECT_TRUE(f.window.steps.empty());
  f.device.press(50, 60);
  f.ticks(3);
  EXPECT_TRUE(f.window.steps.empty()) << "the tablet waits while the mouse draws";
  // Once the mouse band is over, the tablet draws its own from its first press.
  f.window.drawing = false;
  f.ticks(1);
  f.device.release();
  f.ticks(12);
  using S = RecordingWindow::Step;
  EXPECT_EQ(f.window.steps, (std::vector<S>{{50, 60, 0}, {50, 60, 2}}));
}

TEST_F(PollerTest, OnScreenClicksRunTheSameAreaEveryTime) {
  engine.state.dispositiu_present = false;
  window.run_panel = true;
  add_area(10, 10, 50, 50, "a");
  ticks(3);  // nothing pending yet
  EXPECT_EQ(typed(), "");
  poller.clic_tauleta(20.5, 30.4);  // rounds to (20, 30)
  EXPECT_TRUE(window.hourglass);
  EXPECT_EQ(engine.state.punt_pendent_x, 20);
  ticks(1);
  poller.clic_tauleta(20.0, 30.0);
  ticks(2);
  EXPECT_EQ(typed(), "aa");
  EXPECT_FALSE(window.hourglass);
  EXPECT_EQ(engine.state.punt_pendent_x, -1);
  EXPECT_EQ(fp.keys.foreground, target);  // focus goes back to the target at each tick
}

TEST_F(PollerTest, OnScreenClicksAreQueuedInOrderAndEachRunsOnce) {
  engine.state.dispositiu_present = false;
  window.run_panel = true;
  add_area(10, 10, 50, 50, "a");
  add_area(60, 10, 110, 50, "b");
  int wakes = 0;
  poller.desperta = [&] { ++wakes; };
  // Three clicks between two ticks: none is lost, none waits for another tick.
  poller.clic_tauleta(20, 20);
  poller.clic_tauleta(80, 20);
  poller.clic_tauleta(20, 20);
  EXPECT_EQ(wakes, 3);
  EXPECT_EQ(typed(), "");
  poller.clics_pendents();  // what the wake runs
  EXPECT_EQ(typed(), "aba");
  EXPECT_EQ(fp.beep.count, 3);
  EXPECT_FALSE(window.hourglass);
  ticks(3);
  EXPECT_EQ(typed(), "aba");
  // Without a wake, the tick takes them all.
  poller.clic_tauleta(80, 20);
  poller.clic_tauleta(80, 20);
  ticks(1);
  EXPECT_EQ(typed(), "ababb");
  EXPECT_EQ(engine.state.punt_pendent_x, -1);
}

TEST_F(PollerTest, AClickDuringARunningPressWaitsForItsEnd) {
  engine.state.dispositiu_present = false;
  window.run_panel = true;
  add_area(10, 10, 50, 50, "uno{|Nivell 0}dos");
  add_area(60, 10, 110, 50, "b");
  // The text lets events through before each key run: a click and its wake arrive then, and a
  // tick too.
  int yields = 0;
  fp.clock.on_process_events = [&] {
    if (++yields != 1) return;
    poller.clic_tauleta(80, 20);
    poller.clics_pendents();
    ticks(1);
  };
  poller.clic_tauleta(20, 20);
  poller.clics_pendents();
  EXPECT_EQ(typed(), "unodosb");
}

TEST_F(PollerTest, LeavingOnScreenRunModeDropsTheClicksNotRun) {
  engine.state.dispositiu_present = false;
  window.run_panel = true;
  add_area(10, 10, 50, 50, "a{|Tancar}");
  add_area(60, 10, 110, 50, "b");
  // The first press leaves run mode; the next click must not run in the editor.
  poller.activa = [&] {
    activa_area(engine);
    window.run_panel = false;
  };
  poller.clic_tauleta(20, 20);
  poller.clic_tauleta(80, 20);
  poller.clics_pendents();
  EXPECT_EQ(typed(), "a");
  EXPECT_TRUE(poller.clics.empty());
}

TEST_F(PollerTest, OnScreenClickRoundsHalvesToEven) {
  poller.clic_tauleta(2.5, 3.5);
  EXPECT_EQ(engine.state.punt_pendent_x, 2);
  EXPECT_EQ(engine.state.punt_pendent_y, 4);
}

TEST_F(PollerTest, TabletSwitchNeedsADevice) {
  engine.state.dispositiu_present = false;
  poller.activa_tauleta(true);
  EXPECT_FALSE(poller.timer1.enabled);
  EXPECT_FALSE(poller.tauleta_activa);
  poller.boto_tauleta();
  EXPECT_EQ(fp.beep.count, 1);

  engine.state.dispositiu_present = true;
  poller.nom_port = "LPT2";
  poller.activa_tauleta(true);
  EXPECT_TRUE(window.timer1.enabled);
  EXPECT_EQ(window.status, "Tauleta activa al port LPT2");
  poller.boto_tauleta();
  EXPECT_FALSE(window.timer1.enabled);
  EXPECT_EQ(window.status, "Tauleta Inactiva a LPT2");
  EXPECT_FALSE(poller.tauleta_activa);
}

TEST_F(PollerTest, GeniusReadingsBecomeTemplateCoordinates) {
  struct Case {
    int x, y, result;
    Posicio expected;
  };
  const Case cases[] = {
      {3050, 0, 1, {120, 120}}, {25, 3050, 1, {1, 0}},     {-500, 9000, 1, {0, 0}},
      {100000000, -3, 1, {120, 120}}, {1525, 1525, 1, {60, 60}}, {1000, 1000, 0, {0, 0}},
      {1000, 1000, -1, {0, 0}},
  };
  poller.model = "GENIUS";
  devices.registra("GENIUS", std::make_unique<ScriptedDevice>());
  auto& g = static_cast<ScriptedDevice&>(*devices.driver("GENIUS"));
  for (const Case& c : cases) {
    g.px = c.x, g.py = c.y, g.result = c.result;
    poller.tick_timer3();
    EXPECT_EQ(poller.posicio_genius, c.expected) << c.x << "," << c.y;
    poller.llegeix_posicio();
  }
  g.px = 1525, g.py = 1525, g.result = 1;
  poller.tick_timer3();
  const Lectura l = poller.llegeix_posicio();
  EXPECT_EQ(l.resultat, -1);
}

// The sampler ticks more often than the poller: a tap one sample saw is still pressed at the
// next poll, once.
TEST_F(PollerTest, ASampledTapIsHeldUntilThePollerReadsIt) {
  for (const char* name : {"GENIUS", "DANCEPAD"}) {
    poller.model = name;
    devices.registra(name, std::make_unique<ScriptedDevice>());
    auto& d = static_cast<ScriptedDevice&>(*devices.driver(name));
    d.press(1525, 1525);
    d.pad = "D";
    poller.tick_timer3();
    d.release();
    d.pad.clear();
    poller.tick_timer3();
    poller.tick_timer3();
    EXPECT_EQ(poller.llegeix_posicio().resultat, -1) << name;
    poller.tick_timer3();
    EXPECT_EQ(poller.llegeix_posicio().resultat, 0) << name << ": once";
  }
}

TEST_F(PollerTest, TheStatusLineSaysWhenTheMarkerIsNotSeen) {
  engine.state.dispositiu_present = true;
  poller.model = "MARCAM";
  poller.nom_port = "USB";
  devices.registra("MARCAM", std::make_unique<ScriptedDevice>());
  auto& cam = static_cast<ScriptedDevice&>(*devices.driver("MARCAM"));
  poller.activa_tauleta(true);
  cam.press(320, 240);
  poller.tick_timer3();
  EXPECT_EQ(window.status, "Tauleta activa al port USB");
  cam.release();
  for (int i = 0; i < Poller::kTicsMarcadorPerdut; ++i) poller.tick_timer3();
  EXPECT_EQ(window.status, "No es veu el marcador sobre el full");
  cam.press(320, 240);
  poller.tick_timer3();
  EXPECT_EQ(window.status, "Tauleta activa al port USB");
}

TEST_F(PollerTest, DancePadDirectionsPressTheirSquares) {
  struct Case {
    std::string text;
    Posicio expected;
  };
  const Case cases[] = {{"A", {60, 20}}, {"R", {60, 100}}, {"E", {20, 60}}, {"D", {100, 60}},
                        {"4", {20, 20}}, {"3", {100, 20}}, {"1", {20, 100}}, {"2", {100, 100}},
                        {"DA", {0, 0}},  {"", {0, 0}},     {"X", {0, 0}}};
  poller.model = "DANCEPAD";
  devices.registra("DANCEPAD", std::make_unique<ScriptedDevice>());
  auto& pad = static_cast<ScriptedDevice&>(*devices.driver("DANCEPAD"));
  for (const Case& c : cases) {
    pad.pad = c.text;
    poller.tick_timer3();
    EXPECT_EQ(poller.posicio_ball, c.expected) << c.text;
    EXPECT_EQ(poller.llegeix_posicio().resultat, c.expected.x != 0 ? -1 : 0) << c.text;
  }
}

TEST_F(PollerTest, TrackerPositionOnAnEdgeIsNoPress) {
  poller.model = "MARCAM";
  devices.registra("MARCAM", std::make_unique<ScriptedDevice>());
  auto& cam = static_cast<ScriptedDevice&>(*devices.driver("MARCAM"));
  cam.px = 320, cam.py = 240, cam.result = 1;
  poller.tick_timer3();
  EXPECT_EQ(poller.posicio_marcam, (Posicio{60, 60}));
  EXPECT_EQ(poller.llegeix_posicio().resultat, 1);
  poller.web_inv_h = true;  // mirrored at the picture source: readings are taken as they come
  cam.px = 0;
  poller.tick_timer3();
  EXPECT_EQ(poller.posicio_marcam, (Posicio{0, 60}));
  EXPECT_EQ(poller.llegeix_posicio().resultat, 0);
  cam.result = 2;
  poller.tick_timer3();
  EXPECT_EQ(poller.posicio_marcam, (Posicio{0, 0}));
}

TEST_F(PollerTest, NovaPositionLastsUntilTheNextSamplerTick) {
  poller.model = "NOVA";
  add_area(10, 10, 50, 50, "n", 1);
  poller.posicio_nova = {20, 20};  // a packet just arrived
  ticks(2);
  poller.tick_timer3();
  ticks(2);
  EXPECT_EQ(typed(), "nn");
}

TEST_F(PollerTest, UnknownModelStopsTheSamplerAndReadsNothing) {
  poller.model = "";
  poller.set_timer3(true, 100);
  poller.tick_timer3();
  EXPECT_FALSE(window.timer3.enabled);
  const Lectura l = poller.llegeix_posicio();
  EXPECT_EQ(l.resultat, 0);
  EXPECT_EQ(l.punt, (Posicio{-1, -1}));
}

TEST_F(PollerTest, ZetaReadingsOutside16BitsAreClamped) {
  device.px = 70000, device.py = -70000, device.result = 65537;
  const Lectura l = poller.llegeix_posicio();
  EXPECT_EQ(l.punt, (Posicio{32767, -32768}));
  EXPECT_EQ(l.resultat, 32767);
}

}  // namespace
}  // namespace padix::run::testing
