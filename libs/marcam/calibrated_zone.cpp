// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "calibrated_zone.h"

#include "common/numbers.h"
#include "files/profile_files.h"
#include "tracker/calibratge.h"

namespace padix::marcam {

std::optional<std::array<cv::Point2f, 4>> zona_calibrada(const std::string& ini) {
  platform::IniProfileFiles profiles;
  if (profiles.read_string(ini, "WEBCAM", "data", "", 64).empty()) return std::nullopt;
  const char* keys[8] = {"x1", "y1", "x2", "y2", "x3", "y3", "x4", "y4"};
  tracker::Punts p;
  for (int k = 0; k < 8; ++k) {
    const std::string v = profiles.read_string(ini, "WEBCAM", keys[k], "", 64);
    if (v.empty()) return std::nullopt;
    const double n = round_half_even(leading_number(v));
    if (n < -32768 || n > 32767) return std::nullopt;
    (k % 2 == 0 ? p.x : p.y)[static_cast<std::size_t>(k / 2)] = static_cast<i16>(n);
  }
  if (!tracker::quadrilater_valid(p)) return std::nullopt;
  std::array<cv::Point2f, 4> out;
  for (std::size_t k = 0; k < 4; ++k) out[k] = cv::Point2f(p.x[k], p.y[k]);
  return out;
}

}  // namespace padix::marcam
