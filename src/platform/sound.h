// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Wave playback that returns when the sound has finished.
#include <string>

namespace padix::platform {

class Sound {
 public:
  virtual ~Sound() = default;
  // False when the file is missing or not a playable wave.
  virtual bool play_wave(const std::string& path) = 0;
};

}  // namespace padix::platform
