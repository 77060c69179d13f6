// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "access/joystick_switches.h"

namespace padix::access {

namespace {

// Switch interfaces come up among other joysticks: the first few are looked at.
constexpr int kJoysticksLooked = 4;

}  // namespace

void JoystickSwitches::set(const std::optional<SwitchSource>& s1, const std::optional<SwitchSource>& s2) {
  const std::optional<SwitchSource>* s[2] = {&s1, &s2};
  for (int n = 0; n < 2; ++n) {
    const auto& src = *s[n];
    bit_[n] = src && src->kind == SwitchSource::Kind::Joystick && src->button >= 1 && src->button <= 16
                  ? 1 << (src->button - 1)
                  : 0;
  }
  reset();
}

std::vector<SwitchChange> JoystickSwitches::poll(platform::Joystick& joystick) {
  std::vector<SwitchChange> out;
  std::vector<platform::JoystickState> seen;
  for (int index = 0; index < kJoysticksLooked && seen.empty(); ++index) {
    const int h = joystick.handle(index);
    if (h >= 0) seen = joystick.readings(h);
  }
  // A joystick pulled out lets its switches go.
  if (seen.empty()) seen.push_back({});
  for (const platform::JoystickState& st : seen) {
    if (!buttons_) {
      buttons_ = st.buttons;
      continue;
    }
    for (int n = 0; n < 2; ++n) {
      const std::uint32_t bit = static_cast<std::uint32_t>(bit_[n]);
      if (bit && (st.buttons & bit) != (*buttons_ & bit)) out.push_back({n + 1, (st.buttons & bit) != 0});
    }
    buttons_ = st.buttons;
  }
  return out;
}

}  // namespace padix::access
