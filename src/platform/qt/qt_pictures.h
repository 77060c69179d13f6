// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Pictures through Qt's image readers (BMP, GIF, JPEG and the rest Qt knows) and libwmf for
// Windows metafiles; BMP written through QImage.
#include <memory>
#include <string>

#include "platform/pictures.h"

namespace padix::platform {

class QtPictures final : public Pictures {
 public:
  std::shared_ptr<const Picture> load(const std::string& path) override;
  // Only pictures made by this backend (QtPicture) can be written.
  bool save_bmp(const Picture& picture, const std::string& path) override;
};

}  // namespace padix::platform
