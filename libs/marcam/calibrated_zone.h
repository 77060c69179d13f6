// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The sheet's corners in the picture as the calibration stored them in PADIX.INI (section
// "WEBCAM"), for the marker search to keep to the sheet.
#include <array>
#include <optional>
#include <string>

#include <opencv2/core.hpp>

namespace padix::marcam {

// Nothing when there is no calibration or its corners are not a proper quadrilateral.
std::optional<std::array<cv::Point2f, 4>> zona_calibrada(const std::string& ini);

}  // namespace padix::marcam
