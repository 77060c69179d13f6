// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Helper for the x11 tests: maps a titled window at a known place and writes one line per
// button event to a file, flushed at once:
//   button_recorder TITLE X Y WIDTH HEIGHT FILE
//   "press B X Y RX RY" / "release B X Y RX RY"
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  if (argc != 7) {
    std::fprintf(stderr, "usage: %s TITLE X Y WIDTH HEIGHT FILE\n", argv[0]);
    return 2;
  }
  Display* d = XOpenDisplay(nullptr);
  if (!d) return 1;
  const int x = std::atoi(argv[2]), y = std::atoi(argv[3]);
  const unsigned w = static_cast<unsigned>(std::atoi(argv[4]));
  const unsigned h = static_cast<unsigned>(std::atoi(argv[5]));
  const int screen = DefaultScreen(d);
  const Window win = XCreateSimpleWindow(d, RootWindow(d, screen), x, y, w, h, 0,
                                         BlackPixel(d, screen), WhitePixel(d, screen));
  // The window manager honours a position the user asked for.
  XSizeHints hints{};
  hints.flags = USPosition | USSize;
  hints.x = x;
  hints.y = y;
  hints.width = static_cast<int>(w);
  hints.height = static_cast<int>(h);
  XSetWMNormalHints(d, win, &hints);
  XStoreName(d, win, argv[1]);
  XChangeProperty(d, win, XInternAtom(d, "_NET_WM_NAME", False), XInternAtom(d, "UTF8_STRING", False),
                  8, PropModeReplace, reinterpret_cast<unsigned char*>(argv[1]),
                  static_cast<int>(std::strlen(argv[1])));
  XSelectInput(d, win, ButtonPressMask | ButtonReleaseMask | StructureNotifyMask);
  XMapWindow(d, win);
  XSync(d, False);

  FILE* out = nullptr;
  for (;;) {
    XEvent e;
    XNextEvent(d, &e);
    if (e.type == MapNotify && !out) {
      out = std::fopen(argv[6], "w");
      if (!out) return 1;
    } else if ((e.type == ButtonPress || e.type == ButtonRelease) && out) {
      std::fprintf(out, "%s %u %d %d %d %d\n", e.type == ButtonPress ? "press" : "release",
                   e.xbutton.button, e.xbutton.x, e.xbutton.y, e.xbutton.x_root, e.xbutton.y_root);
      std::fflush(out);
    }
  }
}
