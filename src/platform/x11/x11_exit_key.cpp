// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "platform/x11/x11_exit_key.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace padix::platform::x11 {

namespace {

// Another program holding the same keys answers the grab with BadAccess; that must not end
// Padix (Xlib's default handler would), only leave the keyboard way out unavailable.
bool g_grab_refused = false;
int note_refusal(Display*, XErrorEvent*) {
  g_grab_refused = true;
  return 0;
}

}  // namespace

X11ExitKeyGrab::X11ExitKeyGrab() {
  dpy_ = XOpenDisplay(nullptr);
  if (!dpy_) return;
  keycode_ = XKeysymToKeycode(dpy_, XK_F12);
  XkbSetDetectableAutoRepeat(dpy_, True, nullptr);
}

X11ExitKeyGrab::~X11ExitKeyGrab() {
  if (!dpy_) return;
  grab(false);
  XCloseDisplay(dpy_);
}

int X11ExitKeyGrab::descriptor() const { return dpy_ ? ConnectionNumber(dpy_) : -1; }

void X11ExitKeyGrab::grab(bool on) {
  if (!dpy_ || keycode_ == 0 || on == grabbed_) return;
  const Window root = DefaultRootWindow(dpy_);
  XSync(dpy_, False);
  g_grab_refused = false;
  const XErrorHandler previous = XSetErrorHandler(note_refusal);
  for (const unsigned extra : {0u, unsigned{LockMask}, unsigned{Mod2Mask}, unsigned{LockMask | Mod2Mask}}) {
    const unsigned mods = ControlMask | ShiftMask | extra;
    if (on)
      XGrabKey(dpy_, static_cast<int>(keycode_), mods, root, False, GrabModeAsync, GrabModeAsync);
    else
      XUngrabKey(dpy_, static_cast<int>(keycode_), mods, root);
  }
  XSync(dpy_, False);
  XSetErrorHandler(previous);
  grabbed_ = on;
}

std::vector<bool> X11ExitKeyGrab::events() {
  std::vector<bool> out;
  while (dpy_ && XPending(dpy_) > 0) {
    XEvent ev;
    XNextEvent(dpy_, &ev);
    if (ev.type == KeyPress && ev.xkey.keycode == keycode_)
      out.push_back(true);
    else if (ev.type == KeyRelease && ev.xkey.keycode == keycode_)
      out.push_back(false);
  }
  return out;
}

}  // namespace padix::platform::x11
