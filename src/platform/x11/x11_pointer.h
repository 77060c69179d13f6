// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The pointer through XQueryPointer and XTest, in screen pixels.
#include <string>

#include "platform/pointer.h"
#include "platform/x11/x11_display.h"

namespace padix::platform::x11 {

class X11Pointer final : public Pointer {
 public:
  // Connects to `display` (DISPLAY when empty); throws std::runtime_error when it cannot, or
  // when the server lacks XTest.
  explicit X11Pointer(const std::string& display = {});
  Point position() override;
  Point screen_size() override;
  // Both return once the server has carried the event out.
  void move_to(Point p) override;
  void button(MouseButton b, bool down) override;

 private:
  X11Display x_;
};

}  // namespace padix::platform::x11
