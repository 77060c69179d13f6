#include "platform/sdl/sdl_sound.h"

#include <filesystem>
#include <system_error>

namespace padix::platform {

bool SdlSound::play_wave(const std::string& path) {
  // The file is read first: a bad one is refused without touching the device. Only ordinary
  // files: a pipe or a device could keep the reader waiting.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return false;
  SDL_AudioSpec spec{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &spec, &data, &length)) return false;
  bool played = false;
  if (length > 0 && out_.open())
    played = out_.play({spec.format, spec.channels, spec.freq}, data, length);
  SDL_FreeWAV(data);
  return played;
}

}  // namespace padix::platform
