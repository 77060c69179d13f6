// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// What a switch setting names: a key as written in area texts without braces ("F9", "ENTER",
// "a"), a joystick or switch-interface button ("JOY1".."JOY16"), or a click on the sheet
// ("CLIC").
#include <optional>
#include <string>

#include "platform/keys_windows.h"

namespace padix::access {

struct SwitchSource {
  enum class Kind { Key, Joystick, Click };
  Kind kind = Kind::Key;
  platform::KeyStroke key = platform::KeyStroke::down(platform::Key::F9);  // Down(key) or Char
  int button = 0;  // Joystick: 1..16
  friend bool operator==(const SwitchSource&, const SwitchSource&) = default;
};

// nullopt for a name that is none of these (an unknown key, "JOY17", a modifier).
std::optional<SwitchSource> parse_switch(const std::string& name);

}  // namespace padix::access
