// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// A decoded picture held as a QImage; the Qt backends (pictures, clipboard) share it.
#include <QImage>
#include <utility>

#include "platform/pictures.h"

namespace padix::platform {

class QtPicture final : public Picture {
 public:
  explicit QtPicture(QImage image) : image_(std::move(image)) {}
  int width() const override { return image_.width(); }
  int height() const override { return image_.height(); }
  const QImage& image() const { return image_; }

 private:
  QImage image_;
};

}  // namespace padix::platform
