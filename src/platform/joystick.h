// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Joystick position query, axes 0..65535 and the button mask.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace padix::platform {

struct JoystickState {
  std::uint32_t x = 32767, y = 32767, z = 32767;
  std::uint32_t buttons = 0;
};

class Joystick {
 public:
  virtual ~Joystick() = default;
  // nullopt when joystick `index` is not connected.
  virtual std::optional<JoystickState> read(int index) = 0;

  // A handle that stays with joystick `index` (the index-th plugged in now) while it is plugged
  // in, whatever else is plugged or pulled out; -1 when there is no such joystick.
  virtual int handle(int index) { return read(index) ? index : -1; }
  // The names of the joysticks plugged in now, in index order, for the user to choose from.
  virtual std::vector<std::string> names() { return {}; }
  // Every reading of the joystick `handle` since the previous call, oldest first, the reading
  // as of now last: a step shorter than the time between two calls is still seen. Empty while
  // the joystick is not connected.
  virtual std::vector<JoystickState> readings(int handle) {
    const auto r = read(handle);
    return r ? std::vector<JoystickState>{*r} : std::vector<JoystickState>{};
  }
};

}  // namespace padix::platform
