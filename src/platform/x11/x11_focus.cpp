// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "platform/x11/x11_focus.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <vector>

namespace padix::platform::x11 {

void refuse_focus(Display* dpy, unsigned long window) {
  const Window w = static_cast<Window>(window);

  XWMHints* hints = XGetWMHints(dpy, w);
  XWMHints fresh{};
  XWMHints* h = hints ? hints : &fresh;
  h->flags |= InputHint;
  h->input = False;
  XSetWMHints(dpy, w, h);
  if (hints) XFree(hints);

  const Atom take_focus = XInternAtom(dpy, "WM_TAKE_FOCUS", False);
  Atom* protocols = nullptr;
  int count = 0;
  if (XGetWMProtocols(dpy, w, &protocols, &count)) {
    std::vector<Atom> kept;
    for (int i = 0; i < count; ++i)
      if (protocols[i] != take_focus) kept.push_back(protocols[i]);
    XSetWMProtocols(dpy, w, kept.data(), static_cast<int>(kept.size()));
    XFree(protocols);
  }
  XFlush(dpy);
}

}  // namespace padix::platform::x11
