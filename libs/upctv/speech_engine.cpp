// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "speech_engine.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "common/text.h"

namespace padix::upctv {
namespace {

constexpr int kNormalWordsPerMinute = 175;
// espeak-ng hands over its samples in pieces of this many milliseconds.
constexpr int kPieceMs = 100;
constexpr auto kStartTimeout = std::chrono::seconds(10);

// The engine whose worker is synthesising; espeak-ng's callback takes no context of its own.
std::atomic<SpeechEngine*> synthesising{nullptr};

int synth_callback(short* samples, int count, espeak_EVENT*) {
  SpeechEngine* engine = synthesising.load();
  return engine ? engine->take_samples(samples, count) : 1;
}

bool blank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
  });
}

}  // namespace

std::string espeak_voice_name(const Voice& voice) {
  std::string name = voice.language == 'e' ? "es" : "ca";
  if (voice.speaker > 0 && voice.speaker % 2 == 0) name += "+f3";
  return name;
}

int words_per_minute(int speed) {
  if (speed <= 0) return kNormalWordsPerMinute;
  const long long wpm = static_cast<long long>(kNormalWordsPerMinute) * speed / 100;
  return static_cast<int>(std::clamp<long long>(wpm, espeakRATE_MINIMUM, espeakRATE_MAXIMUM));
}

SpeechEngine& SpeechEngine::instance() {
  static SpeechEngine engine;
  return engine;
}

SpeechEngine::~SpeechEngine() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    quit_ = true;
    stop_ = true;
    waiting_.clear();
  }
  work_.notify_all();
  if (worker_.joinable()) worker_.join();
}

int SpeechEngine::set_language(int code) {
  int language = 0;
  if (code == 'c' || code == 'C') language = 'c';
  if (code == 'e' || code == 'E') language = 'e';
  if (language == 0) return -1;
  std::lock_guard<std::mutex> lock(mutex_);
  voice_.language = language;
  return 0;
}

int SpeechEngine::set_speaker(int speaker) {
  std::lock_guard<std::mutex> lock(mutex_);
  voice_.speaker = speaker;
  return 0;
}

int SpeechEngine::set_speed(int speed) {
  std::lock_guard<std::mutex> lock(mutex_);
  voice_.speed = speed;
  return 0;
}

void SpeechEngine::start_locked(std::unique_lock<std::mutex>&) {
  if (state_ != State::NotStarted) return;
  state_ = State::Starting;
  worker_ = std::thread([this] { run(); });
}

void SpeechEngine::open_audio_locked() {
  // SDL is opened on the caller's thread, where the program's other SDL calls run; never
  // while the worker is playing through the device.
  if (!speaking_) audio_.open();
}

int SpeechEngine::resume() {
  std::unique_lock<std::mutex> lock(mutex_);
  start_locked(lock);
  changed_.wait_for(lock, kStartTimeout, [this] { return state_ != State::Starting; });
  if (state_ != State::Ready) return -1;
  open_audio_locked();
  return 0;
}

int SpeechEngine::read(const char* text_cp1252) {
  if (!text_cp1252) return -1;
  std::string utf8 = from_cp1252(text_cp1252);
  std::unique_lock<std::mutex> lock(mutex_);
  start_locked(lock);
  if (state_ == State::Failed) return -1;
  if (blank(utf8)) return 0;
  open_audio_locked();
  if (waiting_.size() >= kMaxWaiting) waiting_.pop_front();
  waiting_.push_back({std::move(utf8), voice_});
  work_.notify_one();
  return 0;
}

int SpeechEngine::wait(int timeout_ms) {
  std::unique_lock<std::mutex> lock(mutex_);
  auto idle = [this] {
    return state_ == State::Failed || state_ == State::NotStarted ||
           (waiting_.empty() && !speaking_);
  };
  if (timeout_ms < 0) {
    changed_.wait(lock, idle);
    return 0;
  }
  return changed_.wait_for(lock, std::chrono::milliseconds(timeout_ms), idle) ? 0 : 1;
}

int SpeechEngine::stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    waiting_.clear();
    // Only a text being spoken is cut: the worker clears the flag before the next one.
    if (speaking_) stop_ = true;
  }
  changed_.notify_all();
  return 0;
}

void SpeechEngine::run() {
  const int rate =
      espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, kPieceMs, nullptr, espeakINITIALIZE_DONT_EXIT);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (rate <= 0) {
      state_ = State::Failed;
      waiting_.clear();
    } else {
      rate_ = rate;
      state_ = State::Ready;
    }
  }
  changed_.notify_all();
  if (rate <= 0) return;
  synthesising = this;
  espeak_SetSynthCallback(synth_callback);

  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    work_.wait(lock, [this] { return quit_ || !waiting_.empty(); });
    if (quit_) break;
    Utterance u = std::move(waiting_.front());
    waiting_.pop_front();
    speaking_ = true;
    stop_ = false;
    const bool with_audio = audio_.is_open();
    lock.unlock();
    speak(u, with_audio);
    lock.lock();
    speaking_ = false;
    changed_.notify_all();
  }
  lock.unlock();
  espeak_Terminate();
  synthesising = nullptr;
}

void SpeechEngine::speak(const Utterance& u, bool with_audio) {
  // Tests (and anyone curious) get the samples in a file as well: raw signed 16-bit mono at
  // the engine's rate, in the machine's byte order, appended text after text.
  const char* capture = std::getenv("PADIX_SPEECH_CAPTURE");
  capture_ = capture && *capture ? std::fopen(capture, "ab") : nullptr;
  if (!with_audio && !capture_) return;  // nowhere to speak to

  audio_ok_ = with_audio && audio_.begin({AUDIO_S16SYS, 1, rate_});
  if (espeak_SetVoiceByName(espeak_voice_name(u.voice).c_str()) == EE_OK) {
    espeak_SetParameter(espeakRATE, words_per_minute(u.voice.speed), 0);
    espeak_Synth(u.utf8.c_str(), u.utf8.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                 nullptr, nullptr);
    if (audio_ok_ && !stop_) audio_.finish(&stop_);
  }
  if (audio_ok_ && stop_) audio_.abandon();
  audio_ok_ = false;
  if (capture_) std::fclose(capture_);
  capture_ = nullptr;
}

int SpeechEngine::take_samples(const short* samples, int count) {
  if (samples && count > 0) {
    const auto bytes = static_cast<std::size_t>(count) * sizeof(short);
    if (capture_) std::fwrite(samples, sizeof(short), static_cast<std::size_t>(count), capture_);
    if (audio_ok_) audio_ok_ = audio_.write(reinterpret_cast<const std::uint8_t*>(samples), bytes, &stop_);
  }
  return stop_ ? 1 : 0;
}

}  // namespace padix::upctv
