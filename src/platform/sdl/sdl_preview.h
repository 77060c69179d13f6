// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Sound preview through SDL2_mixer: WAV, MP3 and MIDI (and what else the mixer reads), played
// by SDL's audio thread so the window goes on. The audio device is opened at the first play and
// closed with the object.
#include <memory>
#include <string>

#include "platform/sound_preview.h"

namespace padix::platform {

class SdlPreview final : public SoundPreview {
 public:
  SdlPreview();
  ~SdlPreview() override;
  bool play(const std::string& path) override;
  void stop() override;
  bool playing() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

}  // namespace padix::platform
