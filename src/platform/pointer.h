// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The mouse pointer: position, screen size and injected pointer events, in pixels.
namespace padix::platform {

enum class MouseButton { Left, Right };

struct Point {
  int x = 0, y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

class Pointer {
 public:
  virtual ~Pointer() = default;
  virtual Point position() = 0;
  virtual Point screen_size() = 0;
  virtual void move_to(Point p) = 0;
  // A move by `delta` from where the pointer is, expected to end at `to`. A backend that cannot
  // tell where the pointer is (the user may have moved it) sends the motion itself.
  virtual void move_by(Point to, Point /*delta*/) { move_to(to); }
  virtual void button(MouseButton b, bool down) = 0;
  // False where no pointer events can be injected: MOUSE does nothing there.
  virtual bool can_move() const { return true; }
};

}  // namespace padix::platform
