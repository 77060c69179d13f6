// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "platform/sdl/sdl_preview.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <system_error>

namespace padix::platform {

struct SdlPreview::Impl {
  bool audio = false;  // the SDL audio subsystem is ours to quit
  bool open = false;
  Mix_Music* music = nullptr;

  bool ensure_open() {
    if (open) return true;
    if (!audio) {
      if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
      audio = true;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_MID);
    if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 2048, nullptr, SDL_AUDIO_ALLOW_ANY_CHANGE) != 0)
      return false;
    open = true;
    return true;
  }
  void free_music() {
    if (!music) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music);
    music = nullptr;
  }
};

SdlPreview::SdlPreview() : d_(std::make_unique<Impl>()) {}

SdlPreview::~SdlPreview() {
  d_->free_music();
  if (d_->open) {
    Mix_CloseAudio();
    Mix_Quit();
  }
  if (d_->audio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlPreview::play(const std::string& path) {
  stop();
  // Only ordinary files: a pipe or a device would keep the decoder waiting.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  if (!d_->ensure_open()) return false;
  d_->music = Mix_LoadMUS(path.c_str());
  if (!d_->music) return false;
  if (Mix_PlayMusic(d_->music, 1) != 0) {
    d_->free_music();
    return false;
  }
  return true;
}

void SdlPreview::stop() { d_->free_music(); }

bool SdlPreview::playing() { return d_->open && d_->music && Mix_PlayingMusic() != 0; }

}  // namespace padix::platform
