// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Which key of the user's own keyboard layout types a keysym, and with which modifiers: what a
// sender needs that can only press physical keys (uinput). Plain logic over xkbcommon.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace padix::platform::wayland {

struct LayoutNames {
  std::string layout, variant, model, options;
};

// The layout the desktop uses: XKB_DEFAULT_LAYOUT and friends when set, else the system's
// keyboard setting (/etc/default/keyboard), else "us".
LayoutNames active_layout_names();
// Reads XKBLAYOUT, XKBVARIANT, XKBMODEL and XKBOPTIONS from text in /etc/default/keyboard form.
LayoutNames parse_default_keyboard(const std::string& text);

class LayoutKeys {
 public:
  struct Press {
    std::uint32_t code = 0;  // evdev key code
    bool shift = false;
    bool level3 = false;     // AltGr
  };
  // Compiles the layout's keymap; ok() is false when it cannot be compiled.
  explicit LayoutKeys(const LayoutNames& names);
  bool ok() const { return ok_; }
  // The key and modifiers that type `sym` in the first group; none when the layout lacks it.
  std::optional<Press> find(std::uint32_t sym) const;
  // The presses that type a character: its own key, else a dead accent key and the plain
  // letter (à as ` then a on a Spanish keyboard). Empty when the layout cannot type it.
  std::vector<Press> presses_for(char32_t c) const;

 private:
  bool ok_ = false;
  std::map<std::uint32_t, Press> presses_;
};

}  // namespace padix::platform::wayland
