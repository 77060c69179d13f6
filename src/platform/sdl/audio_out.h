// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// One SDL2 audio output device, opened on first use and kept. Sounds are converted to the
// device's format, queued a little ahead of playback and waited for until they have been
// heard, sleeping in small steps.
#include <SDL.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace padix::sdl {

struct PcmFormat {
  SDL_AudioFormat format = AUDIO_S16SYS;
  int channels = 1;
  int rate = 22050;
};

class AudioOut {
 public:
  // The device is opened in `device` format; SDL converts it to what the hardware takes.
  explicit AudioOut(PcmFormat device = {AUDIO_S16SYS, 2, 44100});
  ~AudioOut();
  AudioOut(const AudioOut&) = delete;
  AudioOut& operator=(const AudioOut&) = delete;

  // Initialises SDL audio and opens the device unless that is done; false when the machine
  // has no usable output. Call it from the thread that owns SDL (the UI thread); the
  // calls below may then run on another thread, one at a time.
  bool open();
  bool is_open() const { return device_ != 0 && !lost_; }

  // Plays one buffer of samples and returns when it has been heard (true), when `stop`
  // becomes true or the device stalls (false; what was queued is dropped).
  bool play(const PcmFormat& source, const std::uint8_t* data, std::size_t bytes,
            const std::atomic<bool>* stop = nullptr);

  // The same in pieces, for a producer that makes its samples as it goes: begin, write any
  // number of times (blocks while more than a short stretch is waiting), then finish.
  bool begin(const PcmFormat& source);
  bool write(const std::uint8_t* data, std::size_t bytes, const std::atomic<bool>* stop = nullptr);
  bool finish(const std::atomic<bool>* stop = nullptr);
  // Drops whatever is queued and pauses the device.
  void abandon();

 private:
  bool put(const std::uint8_t* data, std::size_t bytes, const std::atomic<bool>* stop);
  bool queue_converted(const std::atomic<bool>* stop);
  bool wait_until_queued_below(std::uint32_t bytes, const std::atomic<bool>* stop);

  PcmFormat wanted_;
  SDL_AudioSpec obtained_{};
  SDL_AudioDeviceID device_ = 0;
  bool sdl_initialised_ = false;
  // Set by the playing thread when the device stopped taking samples; open() starts over.
  std::atomic<bool> lost_{false};
  SDL_AudioStream* stream_ = nullptr;
  PcmFormat source_;
  int source_frame_ = 0;
  std::vector<std::uint8_t> pending_;
  std::uint32_t ahead_bytes_ = 0;  // how much may wait in the queue
};

}  // namespace padix::sdl
