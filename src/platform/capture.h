// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The camera seen as the calibration window's capture: connect, show the live picture, save one
// still frame. Pictures are 640 x 480 whatever the camera's own size, as the tracker sees them.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace padix::platform {

struct Frame {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;  // width * height * 3 bytes, rows top to bottom
  // The camera's own picture size, whose shape the picture was stretched from; 0 when unknown.
  int source_width = 0, source_height = 0;
};

class Capture {
 public:
  virtual ~Capture() = default;
  // Connects to the camera; false when there is none (or it stays busy).
  virtual bool start() = 0;
  virtual void stop() = 0;
  virtual bool is_open() const = 0;
  // The newest picture since start; false when none has arrived.
  virtual bool frame(Frame& out) = 0;
  // Takes the current picture and saves it as a BMP file; false when there is none.
  virtual bool save_frame_bmp(const std::string& path) = 0;
  // Asked at each picture handed out: mirror it left to right, top to bottom (the calibration
  // window's inversion boxes, which take effect at once).
  virtual void mirall(std::function<std::pair<bool, bool>()> flags) = 0;
};

}  // namespace padix::platform
