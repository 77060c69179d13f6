// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "platform/sdl/audio_out.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace padix::sdl {
namespace {

constexpr int kDeviceFrames = 1024;            // one device buffer, about 23 ms at 44.1 kHz
constexpr std::size_t kPutChunk = 16 * 1024;  // bytes handed to the converter at a time
constexpr std::size_t kResamplerTail = 1024;  // source frames
constexpr auto kStep = std::chrono::milliseconds(10);
// A queue that has not moved for this long belongs to a device that stopped playing.
constexpr auto kStall = std::chrono::seconds(2);

int frame_bytes(SDL_AudioFormat format, int channels) {
  return static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
}

bool stopped(const std::atomic<bool>* stop) { return stop && stop->load(); }

}  // namespace

AudioOut::AudioOut(PcmFormat device) : wanted_(device) {}

AudioOut::~AudioOut() {
  if (stream_) SDL_FreeAudioStream(stream_);
  if (device_) SDL_CloseAudioDevice(device_);
  if (sdl_initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOut::open() {
  if (device_ && !lost_) return true;
  if (device_) {
    // The device went away (unplugged, server restarted): start over with the current one.
    if (stream_) SDL_FreeAudioStream(stream_);
    stream_ = nullptr;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    lost_ = false;
  }
  if (!sdl_initialised_) {
    // SDL would take SIGINT and SIGTERM for its own quit event; the program handles them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    sdl_initialised_ = true;
  }
  SDL_AudioSpec want{};
  want.freq = wanted_.rate;
  want.format = wanted_.format;
  want.channels = static_cast<Uint8>(wanted_.channels);
  want.samples = kDeviceFrames;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &obtained_, 0);
  if (device_ == 0) return false;
  // About a quarter of a second may wait in the queue: enough to ride over a busy moment,
  // little enough that a stop is heard at once.
  const auto per_second = static_cast<std::uint32_t>(obtained_.freq) *
                          static_cast<std::uint32_t>(frame_bytes(obtained_.format, obtained_.channels));
  ahead_bytes_ = std::max<std::uint32_t>(per_second / 4, 2 * obtained_.size);
  return true;
}

bool AudioOut::play(const PcmFormat& source, const std::uint8_t* data, std::size_t bytes,
                    const std::atomic<bool>* stop) {
  return begin(source) && write(data, bytes, stop) && finish(stop);
}

bool AudioOut::begin(const PcmFormat& source) {
  if (!device_ || lost_) return false;
  if (stream_) SDL_FreeAudioStream(stream_);
  pending_.clear();
  source_ = source;
  source_frame_ = frame_bytes(source.format, source.channels);
  stream_ = SDL_NewAudioStream(source.format, static_cast<Uint8>(source.channels), source.rate,
                               obtained_.format, obtained_.channels, obtained_.freq);
  if (!stream_ || source_frame_ <= 0) return false;
  SDL_ClearQueuedAudio(device_);
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

bool AudioOut::write(const std::uint8_t* data, std::size_t bytes, const std::atomic<bool>* stop) {
  if (!stream_) return false;
  const auto frame = static_cast<std::size_t>(source_frame_);
  // The converter takes whole frames only; a split frame waits for its other half.
  if (!pending_.empty()) {
    const std::size_t take = std::min(bytes, frame - pending_.size());
    pending_.insert(pending_.end(), data, data + take);
    data += take;
    bytes -= take;
    if (pending_.size() < frame) return true;
    if (!put(pending_.data(), frame, stop)) return false;
    pending_.clear();
  }
  const std::size_t whole = bytes - bytes % frame;
  for (std::size_t at = 0; at < whole; at += kPutChunk - kPutChunk % frame) {
    if (!put(data + at, std::min(whole - at, kPutChunk - kPutChunk % frame), stop)) return false;
  }
  pending_.assign(data + whole, data + bytes);
  return true;
}

bool AudioOut::put(const std::uint8_t* data, std::size_t bytes, const std::atomic<bool>* stop) {
  if (SDL_AudioStreamPut(stream_, data, static_cast<int>(bytes)) != 0) {
    abandon();
    return false;
  }
  return queue_converted(stop);
}

bool AudioOut::finish(const std::atomic<bool>* stop) {
  if (!stream_) return false;
  pending_.clear();
  if (source_.rate != obtained_.freq) {
    // SDL 2.26's resampler keeps its last few hundred frames back even when flushed; a
    // little silence after the sound pushes them out.
    std::vector<std::uint8_t> silence(kResamplerTail * static_cast<std::size_t>(source_frame_), 0);
    if (SDL_AUDIO_BITSIZE(source_.format) == 8 && !SDL_AUDIO_ISSIGNED(source_.format)) {
      std::fill(silence.begin(), silence.end(), std::uint8_t{0x80});
    } else if (SDL_AUDIO_BITSIZE(source_.format) == 16 && !SDL_AUDIO_ISSIGNED(source_.format)) {
      const std::size_t high = SDL_AUDIO_ISBIGENDIAN(source_.format) ? 0 : 1;
      for (std::size_t i = high; i < silence.size(); i += 2) silence[i] = 0x80;
    }
    if (!put(silence.data(), silence.size(), stop)) return false;
  }
  SDL_AudioStreamFlush(stream_);
  if (!queue_converted(stop) || !wait_until_queued_below(1, stop)) return false;
  // The queue is empty once the device has taken the last buffer, which it then still plays.
  const auto last_buffer = std::chrono::milliseconds(
      1000 * static_cast<long long>(obtained_.samples) / std::max(1, obtained_.freq) + 15);
  const auto until = std::chrono::steady_clock::now() + last_buffer;
  while (std::chrono::steady_clock::now() < until) {
    if (stopped(stop)) {
      abandon();
      return false;
    }
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
        kStep, until - std::chrono::steady_clock::now()));
  }
  SDL_PauseAudioDevice(device_, 1);
  SDL_FreeAudioStream(stream_);
  stream_ = nullptr;
  return true;
}

void AudioOut::abandon() {
  if (stream_) SDL_FreeAudioStream(stream_);
  stream_ = nullptr;
  pending_.clear();
  if (device_) {
    SDL_ClearQueuedAudio(device_);
    SDL_PauseAudioDevice(device_, 1);
  }
}

bool AudioOut::queue_converted(const std::atomic<bool>* stop) {
  std::uint8_t buffer[8192];
  for (;;) {
    const int available = SDL_AudioStreamAvailable(stream_);
    if (available <= 0) return true;
    if (!wait_until_queued_below(ahead_bytes_, stop)) return false;
    const int got = SDL_AudioStreamGet(stream_, buffer, static_cast<int>(sizeof buffer));
    if (got < 0) {
      abandon();
      return false;
    }
    if (got == 0) return true;
    if (SDL_QueueAudio(device_, buffer, static_cast<Uint32>(got)) != 0) {
      abandon();
      return false;
    }
  }
}

bool AudioOut::wait_until_queued_below(std::uint32_t bytes, const std::atomic<bool>* stop) {
  std::uint32_t last = SDL_GetQueuedAudioSize(device_);
  auto last_change = std::chrono::steady_clock::now();
  while (last >= bytes) {
    if (stopped(stop)) {
      abandon();
      return false;
    }
    if (SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED) {
      lost_ = true;
      abandon();
      return false;
    }
    std::this_thread::sleep_for(kStep);
    const std::uint32_t now = SDL_GetQueuedAudioSize(device_);
    if (now != last) {
      last = now;
      last_change = std::chrono::steady_clock::now();
    } else if (std::chrono::steady_clock::now() - last_change > kStall) {
      lost_ = true;
      abandon();
      return false;
    }
  }
  return true;
}

}  // namespace padix::sdl
