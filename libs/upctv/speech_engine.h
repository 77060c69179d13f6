// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The engine behind the library's calls. The calls only record settings and queue texts;
// one worker thread synthesises with espeak-ng into memory and plays through SDL2 audio, so
// the caller's window never waits for speech.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "platform/sdl/audio_out.h"

namespace padix::upctv {

struct Voice {
  int language = 'c';
  int speaker = 0;
  int speed = 100;
};

// espeak-ng's name for a voice: "ca" or "es", with a woman's variant for even speakers > 0.
std::string espeak_voice_name(const Voice& voice);
// Words a minute for a speed where 100 is normal; within espeak-ng's range.
int words_per_minute(int speed);

class SpeechEngine {
 public:
  static SpeechEngine& instance();
  ~SpeechEngine();
  SpeechEngine(const SpeechEngine&) = delete;
  SpeechEngine& operator=(const SpeechEngine&) = delete;

  int set_language(int code);
  int set_speaker(int speaker);
  int set_speed(int speed);
  int resume();
  int read(const char* text_cp1252);
  int wait(int timeout_ms);
  // Drops what waits and cuts the text being spoken; the next read speaks as usual.
  int stop();

  // For espeak-ng's synthesis callback: one piece of the text being spoken. 1 asks espeak-ng
  // to stop.
  int take_samples(const short* samples, int count);

  // Texts waiting beyond this many are dropped, oldest first: a child pressing the same
  // area again and again must not leave minutes of speech behind.
  static constexpr std::size_t kMaxWaiting = 8;

 private:
  struct Utterance {
    std::string utf8;
    Voice voice;
  };
  enum class State { NotStarted, Starting, Ready, Failed };

  SpeechEngine() = default;
  void start_locked(std::unique_lock<std::mutex>& lock);
  void run();
  void speak(const Utterance& u, bool with_audio);
  void open_audio_locked();

  std::mutex mutex_;
  std::condition_variable work_;
  std::condition_variable changed_;
  std::deque<Utterance> waiting_;
  Voice voice_;
  State state_ = State::NotStarted;
  bool speaking_ = false;
  bool quit_ = false;
  std::atomic<bool> stop_{false};
  std::thread worker_;
  int rate_ = 22050;

  sdl::AudioOut audio_{{AUDIO_S16SYS, 1, 22050}};
  // Used by the worker only, while one text is being synthesised.
  bool audio_ok_ = false;
  std::FILE* capture_ = nullptr;
};

}  // namespace padix::upctv
