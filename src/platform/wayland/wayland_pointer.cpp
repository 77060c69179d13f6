// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "platform/wayland/wayland_pointer.h"

#include <linux/input-event-codes.h>
#include <wayland-client.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "platform/wayland/wayland_connection.h"
#include "wlr-virtual-pointer-unstable-v1-client.h"

namespace padix::platform::wayland {

namespace {

std::uint32_t now_ms() {
  return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::steady_clock::now().time_since_epoch())
                                        .count());
}

}  // namespace

WaylandPointer::WaylandPointer(WaylandConnection& c) : c_(c) {
  if (!c.pointer_manager()) throw std::runtime_error("the Wayland compositor offers no virtual pointer");
  pointer_ = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(c.pointer_manager(), c.seat());
  const Point size = screen_size();
  at_ = {size.x / 2, size.y / 2};
}

WaylandPointer::~WaylandPointer() {
  if (left_down_) button(MouseButton::Left, false);
  if (right_down_) button(MouseButton::Right, false);
  zwlr_virtual_pointer_v1_destroy(pointer_);
  c_.roundtrip();
}

Point WaylandPointer::position() { return at_; }

Point WaylandPointer::screen_size() { return {c_.layout_width(), c_.layout_height()}; }

void WaylandPointer::move_to(Point p) {
  const Point size = screen_size();
  if (size.x <= 0 || size.y <= 0) return;
  at_ = {std::clamp(p.x, 0, size.x - 1), std::clamp(p.y, 0, size.y - 1)};
  zwlr_virtual_pointer_v1_motion_absolute(pointer_, now_ms(), static_cast<std::uint32_t>(at_.x),
                                          static_cast<std::uint32_t>(at_.y), static_cast<std::uint32_t>(size.x),
                                          static_cast<std::uint32_t>(size.y));
  zwlr_virtual_pointer_v1_frame(pointer_);
  c_.roundtrip();
}

void WaylandPointer::button(MouseButton b, bool down) {
  const bool left = b == MouseButton::Left;
  zwlr_virtual_pointer_v1_button(pointer_, now_ms(), left ? BTN_LEFT : BTN_RIGHT,
                                 down ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
  zwlr_virtual_pointer_v1_frame(pointer_);
  (left ? left_down_ : right_down_) = down;
  c_.roundtrip();
}

}  // namespace padix::platform::wayland
