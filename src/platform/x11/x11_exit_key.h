// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Ctrl+Shift+F12 grabbed on the whole X display, on a connection of its own so that its grab
// and its events stay apart from the toolkit's. What a press means is the caller's business.
#include <vector>

struct _XDisplay;

namespace padix::platform::x11 {

class X11ExitKeyGrab {
 public:
  // Connects to DISPLAY; ok() is false when there is none.
  X11ExitKeyGrab();
  ~X11ExitKeyGrab();
  X11ExitKeyGrab(const X11ExitKeyGrab&) = delete;
  X11ExitKeyGrab& operator=(const X11ExitKeyGrab&) = delete;

  bool ok() const { return dpy_ != nullptr; }
  // The connection's socket: readable when events came.
  int descriptor() const;

  // Takes or lets go of the keys (with and without Caps Lock and Num Lock). Another program
  // holding them is not fatal: the grab is then just missing.
  void grab(bool on);
  bool grabbed() const { return grabbed_; }

  // The key's presses (true) and releases (false) that arrived, oldest first. Held keys repeat
  // as presses only, so a release means the key was let go.
  std::vector<bool> events();

 private:
  _XDisplay* dpy_ = nullptr;
  unsigned int keycode_ = 0;
  bool grabbed_ = false;
};

}  // namespace padix::platform::x11
