// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The pointer through the desktop's RemoteDesktop portal (GNOME, KDE): buttons, relative motion,
// and absolute motion on the monitors of the session's screen-cast streams. The portal tells no
// client where the pointer is: the position is the last one we moved it to, the middle of the
// screen at first.
#include <memory>

#include "platform/pointer.h"
#include "platform/wayland/portal_session.h"

namespace padix::platform::wayland {

class PortalPointer final : public Pointer {
 public:
  // `width` x `height` is the screen when the session gave no streams. Throws
  // std::runtime_error when the user did not grant the pointer.
  PortalPointer(std::shared_ptr<PortalSession> session, int width, int height);
  Point position() override { return at_; }
  Point screen_size() override { return size_; }
  // Each returns once the event has reached the portal.
  void move_to(Point p) override;
  void move_by(Point to, Point delta) override;
  void button(MouseButton b, bool down) override;

 private:
  bool relative(double dx, double dy);

  std::shared_ptr<PortalSession> session_;
  Point size_, at_;
};

}  // namespace padix::platform::wayland
