// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "platform/x11/x11_switch_keys.h"

#include <X11/XKBlib.h>
#include <X11/keysym.h>

namespace padix::platform::x11 {

namespace {

unsigned long keysym_of(const KeyStroke& k) {
  if (k.kind != KeyStroke::Kind::Char) return keysym_for_key(k.key);
  if (k.ch >= 0x20 && k.ch < 0x7f) return k.ch;
  if (k.ch >= 0xa0 && k.ch <= 0xff) return k.ch;
  return 0x01000000 + k.ch;
}

// Every combination of the lock modifiers, so Num Lock or Caps Lock on does not lose the key.
constexpr unsigned kLockCombos[] = {0, LockMask, Mod2Mask, LockMask | Mod2Mask};

}  // namespace

X11SwitchKeys::X11SwitchKeys(const std::string& display) : dpy_(display) {
  // A held switch gives one press: the server's key repeat comes without releases between.
  Bool supported = False;
  XkbSetDetectableAutoRepeat(dpy_.get(), True, &supported);
}

X11SwitchKeys::~X11SwitchKeys() { give_back(); }

bool X11SwitchKeys::take(const std::vector<SwitchKey>& keys) {
  give_back();
  Display* d = dpy_.get();
  std::map<int, int> wanted;
  for (const SwitchKey& k : keys) {
    const KeyCode code = XKeysymToKeycode(d, keysym_of(k.key));
    if (code == 0) return false;
    wanted[code] = k.number;
  }
  ErrorTrap trap(d);
  for (const auto& [code, number] : wanted)
    for (unsigned mods : kLockCombos)
      XGrabKey(d, code, mods, dpy_.root(), False, GrabModeAsync, GrabModeAsync);
  switch_of_keycode_ = wanted;
  if (!trap.ok()) {
    give_back();
    return false;
  }
  XFlush(d);
  return true;
}

void X11SwitchKeys::give_back() {
  if (switch_of_keycode_.empty()) return;
  Display* d = dpy_.get();
  ErrorTrap trap(d);
  for (const auto& [code, number] : switch_of_keycode_)
    for (unsigned mods : kLockCombos) XUngrabKey(d, code, mods, dpy_.root());
  switch_of_keycode_.clear();
  trap.ok();
}

int X11SwitchKeys::descriptor() { return ConnectionNumber(dpy_.get()); }

std::vector<SwitchEvent> X11SwitchKeys::events() {
  std::vector<SwitchEvent> out;
  Display* d = dpy_.get();
  while (XPending(d) > 0) {
    XEvent e;
    XNextEvent(d, &e);
    if (e.type != KeyPress && e.type != KeyRelease) continue;
    const auto it = switch_of_keycode_.find(static_cast<int>(e.xkey.keycode));
    if (it == switch_of_keycode_.end()) continue;
    out.push_back({it->second, e.type == KeyPress, static_cast<std::int64_t>(e.xkey.time)});
  }
  return out;
}

}  // namespace padix::platform::x11
