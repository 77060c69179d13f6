// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Switches on joystick or switch-interface buttons: the changes of the chosen buttons between
// two readings of the first joystick plugged in.
#include <cstdint>
#include <optional>
#include <vector>

#include "access/switch_names.h"
#include "platform/joystick.h"

namespace padix::access {

struct SwitchChange {
  int number = 0;  // 1 or 2
  bool down = false;
  friend bool operator==(const SwitchChange&, const SwitchChange&) = default;
};

class JoystickSwitches {
 public:
  // The sources of switches 1 and 2; those that are no joystick button are left alone.
  void set(const std::optional<SwitchSource>& s1, const std::optional<SwitchSource>& s2);
  // Buttons already down now are not presses.
  void reset() { buttons_.reset(); }
  // The changes since the previous call, in the order they happened.
  std::vector<SwitchChange> poll(platform::Joystick& joystick);

 private:
  int bit_[2] = {0, 0};  // the button's bit per switch; 0 when it is no joystick button
  std::optional<std::uint32_t> buttons_;
};

}  // namespace padix::access
