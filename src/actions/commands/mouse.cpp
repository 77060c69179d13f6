// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "actions/commands/mouse.h"

#include <cstdint>
#include <limits>

#include "common/failure.h"
#include "common/numbers.h"
#include "common/text.h"

namespace padix {

namespace {

using platform::MouseButton;
using platform::Point;

// The next blank-separated token; `rest` keeps what follows, blanks removed at both ends.
std::string next_token(std::string& rest) {
  const auto s = rest.find(' ');
  std::string token = s == std::string::npos ? rest : rest.substr(0, s);
  rest = s == std::string::npos ? std::string() : trim(rest.substr(s));
  return token;
}

int next_number(std::string& rest) { return to_i16(leading_number(next_token(rest))); }

// Positions are 32-bit; anything beyond is an overflow, as on the classic system.
int checked(std::int64_t v) {
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
    throw Failure(fail::overflow);
  return static_cast<int>(v);
}

void click(platform::Pointer& p, MouseButton b, int times) {
  for (int i = 0; i < times; ++i) {
    p.button(b, true);
    p.button(b, false);
  }
}

// Press where the pointer is, drag to the target point while held, release there.
void drag(platform::Pointer& p, MouseButton b, Point to) {
  p.move_to(p.position());
  p.button(b, true);
  p.move_to(to);
  p.button(b, false);
}

}  // namespace

void ordre_mouse(Engine& e, const std::string& argument) {
  platform::Pointer& pointer = e.p.pointer;
  const Point start = pointer.position();
  std::int64_t x = start.x;
  std::int64_t y = start.y;

  int left = 0, top = 0;
  const platform::WindowId target = e.state.finestra_destinacio;
  if (target != platform::kNoWindow && target != platform::kNotFound) {
    if (auto r = e.p.keys.outer_rect(target)) {
      left = r->left;
      top = r->top;
    }
  }
  auto here = [&]() { return Point{checked(x), checked(y)}; };

  std::string rest = trim(argument);
  while (!rest.empty()) {
    const std::string token = next_token(rest);
    if (token == "A" || token == "R" || token == "E" || token == "D") {
      int n = next_number(rest);
      if (n == 0) n = 5;
      Point by;
      if (token == "A") by.y = -n;
      if (token == "R") by.y = n;
      if (token == "E") by.x = -n;
      if (token == "D") by.x = n;
      x += by.x;
      y += by.y;
      pointer.move_by(here(), by);
    } else if (token == "M" || token == "PE" || token == "PD") {
      const int x0 = next_number(rest);
      const int y0 = next_number(rest);
      x = static_cast<std::int64_t>(left) + x0;
      y = static_cast<std::int64_t>(top) + y0;
      const Point to = here();
      if (token == "M")
        pointer.move_to(to);
      else
        drag(pointer, token == "PE" ? MouseButton::Left : MouseButton::Right, to);
    } else if (token == "CE") {
      // A short hold, so programs that poll the button see it down; the window lives on.
      pointer.button(MouseButton::Left, true);
      {
        const CountedWait counted(e);
        e.p.clock.wait_until([] { return false; }, 10, 10);
      }
      pointer.button(MouseButton::Left, false);
    } else if (token == "2CE") {
      click(pointer, MouseButton::Left, 2);
    } else if (token == "AE") {
      pointer.button(MouseButton::Left, false);
    } else if (token == "CD") {
      click(pointer, MouseButton::Right, 1);
    } else if (token == "2CD") {
      click(pointer, MouseButton::Right, 2);
    } else if (token == "AD") {
      pointer.button(MouseButton::Right, false);
    }
  }
}

}  // namespace padix
