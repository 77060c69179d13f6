// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The system clipboard: text and pictures.
#include <memory>
#include <optional>
#include <string>

#include "platform/pictures.h"

namespace padix::platform {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void clear() = 0;
  virtual void set_text(const std::string& utf8) = 0;
  virtual void set_picture(std::shared_ptr<const Picture> picture) = 0;
  // The clipboard's text; nullopt when it holds none.
  virtual std::optional<std::string> text() = 0;
  virtual bool has_picture() = 0;
};

}  // namespace padix::platform
