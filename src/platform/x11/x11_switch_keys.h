// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Switch keys grabbed on the root window of the X server: the keyboard's other keys keep
// going to the focused application. The grabs belong to a connection of their own, so the
// server drops them by itself if the program dies.
#include <X11/Xlib.h>

#include <map>
#include <memory>

#include "platform/switch_keys.h"
#include "platform/x11/x11_display.h"

namespace padix::platform::x11 {

class X11SwitchKeys final : public SwitchKeys {
 public:
  // Throws std::runtime_error when the display cannot be opened.
  explicit X11SwitchKeys(const std::string& display = {});
  ~X11SwitchKeys() override;

  bool take(const std::vector<SwitchKey>& keys) override;
  void give_back() override;
  int descriptor() override;
  std::vector<SwitchEvent> events() override;
  std::string name() const override { return "X11 key grab"; }

 private:
  X11Display dpy_;
  std::map<int, int> switch_of_keycode_;
};

// The keysym that stands for a key of the program's key list.
unsigned long keysym_for_key(Key k);

}  // namespace padix::platform::x11
