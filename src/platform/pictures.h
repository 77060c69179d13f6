// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Decoded pictures (BMP, GIF, JPEG, WMF) and writing a picture as BMP.
#include <memory>
#include <string>

namespace padix::platform {

// A decoded picture; the backend that made it knows its pixels.
class Picture {
 public:
  virtual ~Picture() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
};

class Pictures {
 public:
  virtual ~Pictures() = default;
  // nullptr when the file cannot be read or is not a picture.
  virtual std::shared_ptr<const Picture> load(const std::string& path) = 0;
  virtual bool save_bmp(const Picture& picture, const std::string& path) = 0;
};

}  // namespace padix::platform
