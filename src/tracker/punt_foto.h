// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Where a point of the overlay frame (0..640 x 0..480) lies on the photo, through the
// calibration's corners: the projective mapping of the frame onto the sheet's quadrilateral.
#include <optional>

#include "tracker/calibratge.h"

namespace padix::tracker {

struct PuntFoto {
  double x = 0, y = 0;
};

// Nothing when the corners give no mapping there (a degenerate quadrilateral).
std::optional<PuntFoto> a_la_foto(const Punts& cantonades, double x, double y);

}  // namespace padix::tracker
