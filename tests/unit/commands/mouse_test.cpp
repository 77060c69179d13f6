// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Mouse command event sequences.
#include "commands_fixture.h"
#include "platform/fake/fake_services.h"

namespace padix::testing_support {
namespace {

using Ev = platform::fake::FakePointer::Event;
using K = Ev::Kind;
using platform::MouseButton;
using platform::Point;

Ev mv(int x, int y) { return {K::Move, {x, y}}; }
Ev dn(int x, int y, MouseButton b = MouseButton::Left) { return {K::Down, {x, y}, b}; }
Ev up(int x, int y, MouseButton b = MouseButton::Left) { return {K::Up, {x, y}, b}; }

class Mouse : public CommandTest {
 protected:
  platform::WindowId framed = 0;
  Mouse() {
    fp.pointer.pos = {500, 400};
    framed = fp.keys.add_window("Pintor", true, false, platform::Rect{100, 50, 700, 550});
    e.state.finestra_destinacio = framed;
  }
  std::vector<Ev> events_of(const std::string& text) {
    fp.pointer.events.clear();
    fp.pointer.pos = {500, 400};
    run(text);
    return fp.pointer.events;
  }
};

TEST_F(Mouse, EventSequences) {
  constexpr auto R = MouseButton::Right;
  struct Case {
    const char* text;
    std::vector<Ev> events;
  };
  const std::vector<Case> cases = {
      {"{|Mouse A n}", {mv(500, 395)}},
      {"{|Mouse A 20}", {mv(500, 380)}},
      {"{|Mouse R n}", {mv(500, 405)}},
      {"{|Mouse E 3}", {mv(497, 400)}},
      {"{|Mouse D n}", {mv(505, 400)}},
      {"{|Mouse D -7}", {mv(493, 400)}},
      {"{|Mouse M 10 20}", {mv(110, 70)}},
      {"{|Mouse M x y }", {mv(100, 50)}},
      {"{|Mouse M 10}", {mv(110, 50)}},  // a missing number reads as 0
      {"{|Mouse CE}", {dn(500, 400), up(500, 400)}},
      {"{|Mouse 2CE}", {dn(500, 400), up(500, 400), dn(500, 400), up(500, 400)}},
      {"{|Mouse AE}", {up(500, 400)}},
      {"{|Mouse CD}", {dn(500, 400, R), up(500, 400, R)}},
      {"{|Mouse 2CD}", {dn(500, 400, R), up(500, 400, R), dn(500, 400, R), up(500, 400, R)}},
      {"{|Mouse AD}", {up(500, 400, R)}},
      {"{|Mouse PE x y }", {mv(500, 400), dn(500, 400), mv(100, 50), up(100, 50)}},
      {"{|Mouse PD 5 6}", {mv(500, 400), dn(500, 400, R), mv(105, 56), up(105, 56, R)}},
      {"{|Mouse M 10 10 CE}", {mv(110, 60), dn(110, 60), up(110, 60)}},
      {"{|Mouse A 5 A 5}", {mv(500, 395), mv(500, 390)}},
      {"{|Mouse  D   2  }", {mv(502, 400)}},
      {"{|Mouse m 10 10 ce 2ce}", {}},   // tokens are upper case
      {"{|Mouse X M 1 1}", {mv(101, 51)}},  // an unknown token is skipped alone
      {"{|Mouse}", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(events_of(c.text), c.events) << c.text;
  EXPECT_TRUE(fp.dialogs.boxes.empty());
}

// A desktop that cannot tell where the pointer is (the portal) moves it by the motion itself.
TEST_F(Mouse, RelativeMovesGiveTheirMotion) {
  const std::vector<std::pair<const char*, std::vector<Point>>> cases = {
      {"{|Mouse A 20}", {{0, -20}}},
      {"{|Mouse R n}", {{0, 5}}},
      {"{|Mouse E 3 D -7}", {{-3, 0}, {-7, 0}}},
      {"{|Mouse M 10 20 CE PE 1 1}", {}},
  };
  for (const auto& [text, deltas] : cases) {
    fp.pointer.deltas.clear();
    events_of(text);
    EXPECT_EQ(fp.pointer.deltas, deltas) << text;
  }
}

TEST_F(Mouse, LeftClickHoldsTenMilliseconds) {
  events_of("{|Mouse CE}");
  EXPECT_EQ(fp.clock.sleeps, std::vector<int>{10});
  fp.clock.sleeps.clear();
  events_of("{|Mouse 2CE CD 2CD}");
  EXPECT_TRUE(fp.clock.sleeps.empty());
}

TEST_F(Mouse, WithoutTargetPositionsAreOnTheScreen) {
  for (platform::WindowId none : {platform::kNoWindow, platform::kNotFound}) {
    e.state.finestra_destinacio = none;
    EXPECT_EQ(events_of("{|Mouse M 10 20}"), std::vector<Ev>{mv(10, 20)});
  }
  fp.keys.close_window(framed);
  e.state.finestra_destinacio = framed;
  EXPECT_EQ(events_of("{|Mouse PE 3 4}"), (std::vector<Ev>{mv(500, 400), dn(500, 400), mv(3, 4), up(3, 4)}));
}

TEST_F(Mouse, NumbersBeyond16BitsFailAfterWhatWasDone) {
  EXPECT_EQ(events_of("{|Mouse A 1 A 40000 A 1}"), std::vector<Ev>{mv(500, 399)});
  EXPECT_EQ(box_codes(), std::vector<std::string>{"6"});
}

}  // namespace
}  // namespace padix::testing_support
