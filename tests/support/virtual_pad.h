// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// A game controller attached to SDL as a virtual joystick: two axes, four buttons and a hat the
// test sets, read by the real SDL backend. SDL's joystick subsystem must be started first.
#include <SDL.h>

namespace padix::testsupport {

class VirtualPad {
 public:
  VirtualPad() {
    index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 1);
    if (index_ >= 0) js_ = SDL_JoystickOpen(index_);
  }
  ~VirtualPad() { unplug(); }
  bool ok() const { return js_ != nullptr; }
  void axes(int x, int y) {
    SDL_JoystickSetVirtualAxis(js_, 0, static_cast<Sint16>(x));
    SDL_JoystickSetVirtualAxis(js_, 1, static_cast<Sint16>(y));
  }
  void button(int b, bool down) { SDL_JoystickSetVirtualButton(js_, b, down ? 1 : 0); }
  void hat(Uint8 v) { SDL_JoystickSetVirtualHat(js_, 0, v); }
  void rest() {
    axes(0, 0);
    hat(SDL_HAT_CENTERED);
    for (int b = 0; b < 4; ++b) button(b, false);
  }
  void unplug() {
    if (!js_) return;
    SDL_JoystickClose(js_);
    js_ = nullptr;
    SDL_JoystickDetachVirtual(index_);
  }

 private:
  int index_ = -1;
  SDL_Joystick* js_ = nullptr;
};

}  // namespace padix::testsupport
