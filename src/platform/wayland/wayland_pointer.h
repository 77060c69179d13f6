// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The pointer through a virtual pointer, in the compositor's layout pixels. Wayland tells no
// client where the pointer is: the position is the last one we moved it to, the middle of the
// screen at first.
#include "platform/pointer.h"

struct zwlr_virtual_pointer_v1;

namespace padix::platform::wayland {

class WaylandConnection;

class WaylandPointer final : public Pointer {
 public:
  // Throws std::runtime_error when the compositor offers no virtual pointer.
  explicit WaylandPointer(WaylandConnection& c);
  ~WaylandPointer() override;
  Point position() override;
  Point screen_size() override;
  // Both return once the compositor has carried the event out.
  void move_to(Point p) override;
  void button(MouseButton b, bool down) override;

 private:
  WaylandConnection& c_;
  zwlr_virtual_pointer_v1* pointer_ = nullptr;
  Point at_;
  bool left_down_ = false, right_down_ = false;
};

}  // namespace padix::platform::wayland
