// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The system clipboard through QClipboard. Needs a QGuiApplication. On X11 the clipboard's
// contents live in the program that put them there: what Padix puts on it can be pasted only
// while Padix runs.
#include "platform/clipboard.h"

namespace padix::platform {

class QtClipboard final : public Clipboard {
 public:
  void clear() override;
  void set_text(const std::string& utf8) override;
  // Pictures made by the Qt pictures backend (QtPicture); any other kind leaves the clipboard
  // empty.
  void set_picture(std::shared_ptr<const Picture> picture) override;
  std::optional<std::string> text() override;
  bool has_picture() override;
};

}  // namespace padix::platform
