// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Keeps a window from taking the keyboard focus under an X11 window manager.
struct _XDisplay;

namespace padix::platform::x11 {

// WM_HINTS input = False and no WM_TAKE_FOCUS protocol on `window`, through the connection
// that owns it: window managers such as openbox then never focus the window, even when it is
// clicked.
void refuse_focus(_XDisplay* display, unsigned long window);

}  // namespace padix::platform::x11
