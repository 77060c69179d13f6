// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Dwell: a pointer that rests on an area presses it. The rest is counted from where it began;
// moving further than the tolerance from there starts a new one, so small tremors keep the
// count and a pointer passing over areas presses nothing. One press per rest: the pointer must
// move to another area (or be lost) before the same area is pressed again, unless the area
// repeats, when each further full rest presses it once more.
#include <cstdint>
#include <optional>

namespace padix::access {

struct DwellPress {
  int area = 0;
  double x = 0, y = 0;  // where the rest began, inside the area
};

class Dwell {
 public:
  Dwell(int dwell_ms, double tolerance) : dwell_ms_(dwell_ms), tolerance_(tolerance) {}

  // A position in template units, the area under it (0 none) and whether that area repeats.
  std::optional<DwellPress> feed(double x, double y, int area, bool repeats, std::int64_t now);
  // Time passing with the pointer where it was.
  std::optional<DwellPress> tick(std::int64_t now);
  // No position any more: the pen lifted, the marker lost, the pointer off the sheet.
  void lost();

  // How far the current rest is towards a press, 0..1; 0 when no press is coming.
  double progress(std::int64_t now) const;
  // The area the current rest will press; 0 when none.
  int resting_area() const;

 private:
  int dwell_ms_;
  double tolerance_;
  bool have_ = false;
  double ax_ = 0, ay_ = 0;  // where the rest began
  int area_ = 0;            // the area there
  bool repeats_ = false;
  std::int64_t since_ = 0;
  int pressed_ = 0;  // pressed during this stay; cleared when the pointer reaches another area
};

}  // namespace padix::access
