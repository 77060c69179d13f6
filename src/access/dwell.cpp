// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "access/dwell.h"

#include <algorithm>
#include <cmath>

namespace padix::access {

std::optional<DwellPress> Dwell::feed(double x, double y, int area, bool repeats, std::int64_t now) {
  if (!have_ || std::hypot(x - ax_, y - ay_) > tolerance_) {
    have_ = true;
    ax_ = x;
    ay_ = y;
    if (area != area_) pressed_ = 0;
    area_ = area;
    repeats_ = repeats;
    since_ = now;
  }
  return tick(now);
}

std::optional<DwellPress> Dwell::tick(std::int64_t now) {
  if (!have_ || area_ == 0 || area_ == pressed_ || now - since_ < dwell_ms_) return std::nullopt;
  const DwellPress p{area_, ax_, ay_};
  if (repeats_)
    since_ = now;  // the next full rest presses again
  else
    pressed_ = area_;
  return p;
}

void Dwell::lost() {
  have_ = false;
  area_ = 0;
  pressed_ = 0;
}

double Dwell::progress(std::int64_t now) const {
  if (resting_area() == 0 || dwell_ms_ <= 0) return 0;
  return std::clamp(static_cast<double>(now - since_) / dwell_ms_, 0.0, 1.0);
}

int Dwell::resting_area() const { return have_ && area_ != pressed_ ? area_ : 0; }

}  // namespace padix::access
