// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The calibration window's capture on the same picture source as the tracker.
#include <functional>
#include <mutex>
#include <string>
#include <utility>

#include "platform/capture.h"
#include "platform/opencv/camera_source.h"

namespace padix::platform::opencv {

class OpenCvCapture final : public Capture {
 public:
  // font: asked at each start, so a changed "Camera" setting takes effect.
  explicit OpenCvCapture(std::function<std::string()> font);
  ~OpenCvCapture() override { stop(); }

  bool start() override;
  void stop() override;
  bool is_open() const override { return open_; }
  bool frame(Frame& out) override;
  // The picture shown now, scaled as the tracker sees it, as a 24-bit BMP.
  bool save_frame_bmp(const std::string& path) override;
  void mirall(std::function<std::pair<bool, bool>()> flags) override { mirall_ = std::move(flags); }

 private:
  void mirra(cv::Mat& bgr) const;
  std::function<std::string()> font_;
  std::function<std::pair<bool, bool>()> mirall_;
  FilCamera fil_;
  bool open_ = false;
  std::mutex mutex_;
  cv::Mat darrera_;  // BGR, guarded by mutex_
};

}  // namespace padix::platform::opencv
