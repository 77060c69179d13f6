// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Small steps the drivers share to turn raw readings into template units.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "i18n/messages.h"
#include "run/device_driver.h"

namespace padix::run::drivers {

inline i16 clamp_i16(long long v) {
  return static_cast<i16>(std::clamp<long long>(v, std::numeric_limits<i16>::min(),
                                                std::numeric_limits<i16>::max()));
}

// A reading the mapping leaves undefined (NaN) is no press.
inline i16 clamp_template(double v) {
  return std::isnan(v) ? i16{0} : static_cast<i16>(std::clamp(v, 0.0, 120.0));
}

// A new sample: a press replaces what is held; no press clears it only once it was read.
inline void latch(Posicio& held, bool& pending, Posicio sample) {
  if (sample.x * sample.y != 0) {
    held = sample;
    pending = true;
  } else if (!pending) {
    held = sample;
  }
}

inline Lectura pressed_if_product(Posicio p) { return {static_cast<i16>(p.x * p.y != 0 ? -1 : 0), p}; }


inline bool port_com(i16 port) { return port >= 3 && port <= 6; }

// "COM1 (/dev/ttyS0)": the port's name and the device file behind it.
std::string nom_com(i16 port, const std::string& path);

}  // namespace padix::run::drivers
