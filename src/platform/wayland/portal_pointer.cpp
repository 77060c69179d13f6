// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "platform/wayland/portal_pointer.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace padix::platform::wayland {

namespace {

// The kernel's button codes (BTN_LEFT, BTN_RIGHT), which the portal takes.
constexpr dbus_int32_t kButtonLeft = 0x110, kButtonRight = 0x111;

}  // namespace

PortalPointer::PortalPointer(std::shared_ptr<PortalSession> session, int width, int height)
    : session_(std::move(session)), size_{width, height} {
  if (!session_->pointer()) throw std::runtime_error("the remote-desktop portal gave no pointer");
  if (!session_->streams().empty()) {
    size_ = {0, 0};
    for (const PortalSession::Stream& s : session_->streams())
      size_ = {std::max(size_.x, s.x + s.width), std::max(size_.y, s.y + s.height)};
  }
  at_ = {size_.x / 2, size_.y / 2};
}

bool PortalPointer::relative(double dx, double dy) {
  DBusMessage* call = session_->notify_call("NotifyPointerMotion");
  dbus_message_append_args(call, DBUS_TYPE_DOUBLE, &dx, DBUS_TYPE_DOUBLE, &dy, DBUS_TYPE_INVALID);
  return session_->send(call);
}

void PortalPointer::move_to(Point p) {
  const auto& streams = session_->streams();
  if (streams.empty()) {
    // Without a monitor to place it on, the motion from the last place: right unless the user
    // has moved the pointer since.
    relative(p.x - at_.x, p.y - at_.y);
  } else {
    // The monitor that holds the point, else the nearest one, with the point kept on it.
    const PortalSession::Stream* best = nullptr;
    long long best_distance = std::numeric_limits<long long>::max();
    for (const PortalSession::Stream& s : streams) {
      const long long dx = p.x < s.x ? s.x - p.x : p.x >= s.x + s.width ? p.x - (s.x + s.width - 1) : 0;
      const long long dy = p.y < s.y ? s.y - p.y : p.y >= s.y + s.height ? p.y - (s.y + s.height - 1) : 0;
      if (dx * dx + dy * dy < best_distance) {
        best_distance = dx * dx + dy * dy;
        best = &s;
      }
    }
    const dbus_uint32_t node = best->node;
    double x = std::clamp(p.x - best->x, 0, std::max(0, best->width - 1));
    double y = std::clamp(p.y - best->y, 0, std::max(0, best->height - 1));
    DBusMessage* call = session_->notify_call("NotifyPointerMotionAbsolute");
    dbus_message_append_args(call, DBUS_TYPE_UINT32, &node, DBUS_TYPE_DOUBLE, &x, DBUS_TYPE_DOUBLE, &y,
                             DBUS_TYPE_INVALID);
    session_->send(call);
    p = {best->x + static_cast<int>(x), best->y + static_cast<int>(y)};
  }
  at_ = p;
  session_->flush();
}

void PortalPointer::move_by(Point to, Point delta) {
  relative(delta.x, delta.y);
  at_ = to;
  session_->flush();
}

void PortalPointer::button(MouseButton b, bool down) {
  const dbus_int32_t code = b == MouseButton::Left ? kButtonLeft : kButtonRight;
  const dbus_uint32_t state = down ? 1 : 0;
  DBusMessage* call = session_->notify_call("NotifyPointerButton");
  dbus_message_append_args(call, DBUS_TYPE_INT32, &code, DBUS_TYPE_UINT32, &state, DBUS_TYPE_INVALID);
  session_->send(call);
  session_->flush();
}

}  // namespace padix::platform::wayland
