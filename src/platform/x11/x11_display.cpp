// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "platform/x11/x11_display.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace padix::platform::x11 {
namespace {

// Errors by connection: the serial of the latest failed request. Everything runs on the UI
// thread, so a plain table is enough.
struct ErrorRecord {
  Display* dpy;
  unsigned long last_serial;
  bool any;
};
std::vector<ErrorRecord> g_records;
XErrorHandler g_previous = nullptr;
bool g_installed = false;

int record_error(Display* d, XErrorEvent* e) {
  for (auto& r : g_records) {
    if (r.dpy == d) {
      r.last_serial = e->serial;
      r.any = true;
      return 0;
    }
  }
  // Another part of the program owns that connection: let its handler decide.
  return g_previous ? g_previous(d, e) : 0;
}

ErrorRecord* record_of(Display* d) {
  for (auto& r : g_records)
    if (r.dpy == d) return &r;
  return nullptr;
}

}  // namespace

X11Display::X11Display(const std::string& name) {
  dpy_ = XOpenDisplay(name.empty() ? nullptr : name.c_str());
  if (!dpy_) throw std::runtime_error("cannot open the X display");
  if (!g_installed) {
    g_previous = XSetErrorHandler(record_error);
    g_installed = true;
  }
  g_records.push_back({dpy_, 0, false});
}

X11Display::~X11Display() {
  std::erase_if(g_records, [&](const ErrorRecord& r) { return r.dpy == dpy_; });
  XCloseDisplay(dpy_);
}

Atom X11Display::atom(const char* name) { return XInternAtom(dpy_, name, False); }

ErrorTrap::ErrorTrap(Display* dpy) : dpy_(dpy), first_serial_(NextRequest(dpy)) {}

ErrorTrap::~ErrorTrap() { XSync(dpy_, False); }

bool ErrorTrap::ok() {
  XSync(dpy_, False);
  const ErrorRecord* r = record_of(dpy_);
  const bool failed = r && r->any && r->last_serial >= first_serial_;
  first_serial_ = NextRequest(dpy_);
  return !failed;
}

std::vector<unsigned long> read_longs(Display* d, Window w, Atom property, Atom type,
                                      long max_items) {
  Atom actual = None;
  int format = 0;
  unsigned long n = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> out;
  if (w == 0) return out;
  ErrorTrap trap(d);
  const int rc = XGetWindowProperty(d, w, property, 0, max_items, False, type, &actual, &format,
                                    &n, &after, &data);
  if (rc == Success && data && format == 32 && (type == AnyPropertyType || actual == type)) {
    // Xlib hands 32-bit items as longs.
    const auto* items = reinterpret_cast<const unsigned long*>(data);
    out.assign(items, items + n);
  }
  if (data) XFree(data);
  if (!trap.ok()) out.clear();
  return out;
}

std::string read_title(Display* d, Window w) {
  if (w == 0) return {};
  ErrorTrap trap(d);
  std::string title;
  Atom actual = None;
  int format = 0;
  unsigned long n = 0, after = 0;
  unsigned char* data = nullptr;
  const Atom net_wm_name = XInternAtom(d, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
  if (XGetWindowProperty(d, w, net_wm_name, 0, 4096, False, utf8, &actual, &format, &n, &after,
                         &data) == Success &&
      data && format == 8 && actual == utf8) {
    title.assign(reinterpret_cast<const char*>(data), n);
  }
  if (data) XFree(data);
  if (title.empty()) {
    XTextProperty prop{};
    if (XGetWMName(d, w, &prop) && prop.value) {
      char** list = nullptr;
      int count = 0;
      if (Xutf8TextPropertyToTextList(d, &prop, &list, &count) >= Success && list && count > 0)
        title = list[0];
      if (list) XFreeStringList(list);
      XFree(prop.value);
    }
  }
  if (!trap.ok()) return {};
  return title;
}

}  // namespace padix::platform::x11
