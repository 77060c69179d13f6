// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Listening to a sound file before choosing it: playback runs on its own and can be stopped.
#include <string>

namespace padix::platform {

class SoundPreview {
 public:
  virtual ~SoundPreview() = default;
  // Starts playing (stopping what played before); false when the file cannot be played.
  virtual bool play(const std::string& path) = 0;
  virtual void stop() = 0;
  virtual bool playing() = 0;
};

}  // namespace padix::platform
