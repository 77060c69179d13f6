#pragma once
// Wave files played through SDL2 audio; play_wave returns when the sound has been heard.
#include <string>

#include "platform/sdl/audio_out.h"
#include "platform/sound.h"

namespace padix::platform {

class SdlSound final : public Sound {
 public:
  // False for a missing or unreadable file, and when the machine has no sound output.
  bool play_wave(const std::string& path) override;

 private:
  sdl::AudioOut out_;
};

}  // namespace padix::platform
