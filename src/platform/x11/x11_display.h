// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// An Xlib connection shared by the X11 backends, with errors recorded instead of ending the
// program: windows of other programs may vanish between two requests.
#include <X11/Xlib.h>

#include <memory>
#include <string>
#include <vector>

namespace padix::platform::x11 {

class X11Display {
 public:
  // Connects to `name` (DISPLAY when empty). Throws std::runtime_error when it cannot.
  explicit X11Display(const std::string& name = {});
  ~X11Display();
  X11Display(const X11Display&) = delete;
  X11Display& operator=(const X11Display&) = delete;

  Display* get() const { return dpy_; }
  Window root() const { return DefaultRootWindow(dpy_); }
  Atom atom(const char* name);

 private:
  Display* dpy_ = nullptr;
};

// Collects the X errors of one connection while it lives: on destruction (or check()) the
// requests made so far have been answered and any error among them is reported.
class ErrorTrap {
 public:
  explicit ErrorTrap(Display* dpy);
  ~ErrorTrap();
  ErrorTrap(const ErrorTrap&) = delete;
  ErrorTrap& operator=(const ErrorTrap&) = delete;
  // XSync, then true when no error arrived since the trap was set (or last check).
  bool ok();

 private:
  Display* dpy_;
  unsigned long first_serial_;
};

// Reads a property of 32-bit items (windows, cardinals, atoms); empty when missing or the
// window is gone.
std::vector<unsigned long> read_longs(Display* d, Window w, Atom property, Atom type,
                                      long max_items = 4096);
// A UTF-8 title: _NET_WM_NAME, else WM_NAME converted from its encoding.
std::string read_title(Display* d, Window w);

}  // namespace padix::platform::x11
