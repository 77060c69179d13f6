// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "tracker/punt_foto.h"

#include <cmath>

namespace padix::tracker {

std::optional<PuntFoto> a_la_foto(const Punts& c, double x, double y) {
  // The unit square onto the quadrilateral: (0,0) top-left, (1,0) top-right, (1,1)
  // bottom-right, (0,1) bottom-left.
  const double u = x / 640.0, v = y / 480.0;
  const double x0 = c.x[0], y0 = c.y[0], x1 = c.x[1], y1 = c.y[1];
  const double x2 = c.x[2], y2 = c.y[2], x3 = c.x[3], y3 = c.y[3];
  const double sx = x0 - x1 + x2 - x3, sy = y0 - y1 + y2 - y3;
  double a, b, d, e, g = 0, h = 0;
  if (sx == 0 && sy == 0) {
    a = x1 - x0, b = x3 - x0, d = y1 - y0, e = y3 - y0;
  } else {
    const double dx1 = x1 - x2, dx2 = x3 - x2, dy1 = y1 - y2, dy2 = y3 - y2;
    const double den = dx1 * dy2 - dx2 * dy1;
    if (den == 0) return std::nullopt;
    g = (sx * dy2 - dx2 * sy) / den;
    h = (dx1 * sy - sx * dy1) / den;
    a = x1 - x0 + g * x1, b = x3 - x0 + h * x3;
    d = y1 - y0 + g * y1, e = y3 - y0 + h * y3;
  }
  const double w = g * u + h * v + 1;
  if (w == 0 || !std::isfinite(w)) return std::nullopt;
  return PuntFoto{(a * u + b * v + x0) / w, (d * u + e * v + y0) / w};
}

}  // namespace padix::tracker
