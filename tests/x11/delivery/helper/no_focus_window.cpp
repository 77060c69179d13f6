// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Helper for the delivery tests: a titled window that will not take the keyboard (WM_HINTS
// input false, no WM_TAKE_FOCUS), as some kiosk and media programs map them. Every key event
// that reaches it is written to FILE, one line each, flushed at once.
//   no_focus_window TITLE FILE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s TITLE FILE\n", argv[0]);
    return 2;
  }
  Display* d = XOpenDisplay(nullptr);
  if (!d) return 1;
  const int screen = DefaultScreen(d);
  const Window win = XCreateSimpleWindow(d, RootWindow(d, screen), 100, 100, 300, 200, 0,
                                         BlackPixel(d, screen), WhitePixel(d, screen));
  XWMHints hints{};
  hints.flags = InputHint;
  hints.input = False;
  XSetWMHints(d, win, &hints);
  XStoreName(d, win, argv[1]);
  XChangeProperty(d, win, XInternAtom(d, "_NET_WM_NAME", False), XInternAtom(d, "UTF8_STRING", False),
                  8, PropModeReplace, reinterpret_cast<unsigned char*>(argv[1]),
                  static_cast<int>(std::strlen(argv[1])));
  const long pid = static_cast<long>(getpid());
  XChangeProperty(d, win, XInternAtom(d, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&pid), 1);
  XSelectInput(d, win, KeyPressMask | KeyReleaseMask | StructureNotifyMask);
  XMapWindow(d, win);
  XSync(d, False);
  FILE* out = std::fopen(argv[2], "w");
  if (!out) return 1;
  for (;;) {
    XEvent e;
    XNextEvent(d, &e);
    if (e.type == KeyPress || e.type == KeyRelease) {
      std::fprintf(out, "%s %u\n", e.type == KeyPress ? "press" : "release", e.xkey.keycode);
      std::fflush(out);
    }
  }
}
