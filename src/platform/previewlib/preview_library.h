// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The media picker's sound preview, from the preview library loaded by name at the first play:
// a program whose teacher never listens to a sound in the picker never loads SDL2_mixer. When
// the library cannot be loaded nothing plays (play gives false).
#include <string>

#include "platform/sound_preview.h"

namespace padix::platform {

class PreviewLibrary final : public SoundPreview {
 public:
  // A bare name is looked for beside the program (its own folder and ../lib), then where the
  // system looks; a name with a "/" is loaded from there only.
  explicit PreviewLibrary(std::string name = "libpadixpreview.so");
  ~PreviewLibrary() override;
  PreviewLibrary(const PreviewLibrary&) = delete;
  PreviewLibrary& operator=(const PreviewLibrary&) = delete;

  bool play(const std::string& path) override;
  void stop() override;
  bool playing() override;

  bool loaded() const { return preview_ != nullptr; }

 private:
  void load();

  std::string name_;
  bool tried_ = false;
  SoundPreview* preview_ = nullptr;
  void (*destroy_)(SoundPreview*) = nullptr;
};

}  // namespace padix::platform
