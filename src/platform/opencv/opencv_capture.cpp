// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "platform/opencv/opencv_capture.h"

#include <chrono>
#include <thread>
#include <vector>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace padix::platform::opencv {

OpenCvCapture::OpenCvCapture(std::function<std::string()> font) : font_(std::move(font)) {}

bool OpenCvCapture::start() {
  if (open_) return true;
  {
    std::lock_guard lock(mutex_);
    darrera_.release();
  }
  open_ = fil_.engega(font_(), [this](const cv::Mat& bgr) {
    std::lock_guard lock(mutex_);
    bgr.copyTo(darrera_);
  }, std::chrono::milliseconds(60));  // the preview shows 15 pictures a second
  return open_;
}

void OpenCvCapture::stop() {
  fil_.atura();
  open_ = false;
}

void OpenCvCapture::mirra(cv::Mat& bgr) const {
  if (!mirall_) return;
  const auto [h, v] = mirall_();
  if (h || v) cv::flip(bgr, bgr, h && v ? -1 : h ? 1 : 0);
}

bool OpenCvCapture::frame(Frame& out) {
  cv::Mat rgb;
  {
    std::lock_guard lock(mutex_);
    if (darrera_.empty()) return false;
    cv::cvtColor(darrera_, rgb, cv::COLOR_BGR2RGB);
  }
  mirra(rgb);
  out.width = rgb.cols;
  out.height = rgb.rows;
  const cv::Size own = fil_.mida_font();
  out.source_width = own.width;
  out.source_height = own.height;
  out.rgb.assign(rgb.data, rgb.data + rgb.total() * 3);
  return true;
}

bool OpenCvCapture::save_frame_bmp(const std::string& path) {
  if (!open_) return false;
  // The first picture of a camera just connected may still be on its way.
  cv::Mat bgr;
  for (int i = 0; i < 100; ++i) {
    {
      std::lock_guard lock(mutex_);
      if (!darrera_.empty()) darrera_.copyTo(bgr);
    }
    if (!bgr.empty() || fil_.sense_imatge()) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (bgr.empty()) return false;
  mirra(bgr);
  try {
    return cv::imwrite(path, bgr, std::vector<int>{});
  } catch (const cv::Exception&) {
    return false;
  }
}

}  // namespace padix::platform::opencv
