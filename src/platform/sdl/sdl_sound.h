// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Wave files played through SDL2 audio; play_wave returns when the sound has been heard.
// Every header is checked first (common/wave_format.h) and the samples go to SDL in bounded
// chunks, so no file can drive the converter out of its bounds.
#include <atomic>
#include <functional>
#include <string>

#include "common/sound_problem.h"
#include "platform/sdl/audio_out.h"
#include "platform/sound.h"

namespace padix::platform {

class SdlSound final : public Sound {
 public:
  // False for a missing, unreadable or unsafe file, and when the machine has no sound output.
  bool play_wave(const std::string& path) override;

  // Set while the program is asked to end (a signal): playing stops at once.
  void set_stop(const std::atomic<bool>* stop) { stop_ = stop; }
  // Told why a sound was not played (the text in the user's language), once per refusal.
  std::function<void(const std::string&)> on_refused;
  ProblemaSo last_problem() const { return last_; }

 private:
  bool refuse(const std::string& path, ProblemaSo why);

  sdl::AudioOut out_;
  const std::atomic<bool>* stop_ = nullptr;
  ProblemaSo last_ = ProblemaSo::cap;
};

}  // namespace padix::platform
