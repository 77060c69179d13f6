// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "platform/x11/x11_pointer.h"

#include <X11/extensions/XTest.h>

#include <stdexcept>

namespace padix::platform::x11 {

X11Pointer::X11Pointer(const std::string& display) : x_(display) {
  int ev = 0, err = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(x_.get(), &ev, &err, &major, &minor))
    throw std::runtime_error("the X server lacks the XTest extension");
}

Point X11Pointer::position() {
  Window root = 0, child = 0;
  int rx = 0, ry = 0, wx = 0, wy = 0;
  unsigned int mask = 0;
  XQueryPointer(x_.get(), x_.root(), &root, &child, &rx, &ry, &wx, &wy, &mask);
  return {rx, ry};
}

Point X11Pointer::screen_size() {
  Display* d = x_.get();
  return {DisplayWidth(d, DefaultScreen(d)), DisplayHeight(d, DefaultScreen(d))};
}

void X11Pointer::move_to(Point p) {
  Display* d = x_.get();
  XTestFakeMotionEvent(d, DefaultScreen(d), p.x, p.y, CurrentTime);
  XSync(d, False);
}

void X11Pointer::button(MouseButton b, bool down) {
  Display* d = x_.get();
  XTestFakeButtonEvent(d, b == MouseButton::Left ? 1u : 3u, down ? True : False, CurrentTime);
  XSync(d, False);
}

}  // namespace padix::platform::x11
