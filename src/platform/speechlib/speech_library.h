// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The text-to-speech library ("libupctv.so") loaded at run time. When it cannot be loaded,
// or lacks one of its functions, the engine is "not available": every call does nothing and
// returns 0.
#include <cstdint>
#include <string>

#include "platform/speech.h"

namespace padix::platform {

class SpeechLibrary final : public Speech {
 public:
  // A bare name is looked for beside the program (its own folder and ../lib), then where the
  // system looks for libraries; a name with a "/" is loaded from there only.
  explicit SpeechLibrary(std::string name = "libupctv.so");
  // The library stays loaded: its worker thread may still be speaking.
  ~SpeechLibrary() override = default;
  SpeechLibrary(const SpeechLibrary&) = delete;
  SpeechLibrary& operator=(const SpeechLibrary&) = delete;

  bool available() override;
  std::int32_t get_number_of_speakers() override;
  std::int32_t set_language(std::int32_t code) override;
  std::int32_t set_speaker(std::int32_t index) override;
  std::int32_t set_speed(std::int32_t speed) override;
  std::int32_t resume() override;
  std::int32_t read(const std::string& text) override;
  // Libraries without upcTVWait or upcTVStop never report speaking and cannot be cut.
  bool speaking() override;
  void silence() override;

  // Where the library was found; empty when it was not.
  const std::string& loaded_from() const { return loaded_from_; }

 private:
  using NoArgs = std::int32_t (*)();
  using IntArg = std::int32_t (*)(std::int32_t);
  using TextArg = std::int32_t (*)(const char*);

  void load();

  std::string name_;
  bool tried_ = false;
  std::string loaded_from_;
  NoArgs get_number_of_speakers_ = nullptr;
  IntArg set_language_ = nullptr;
  IntArg set_speaker_ = nullptr;
  IntArg set_speed_ = nullptr;
  NoArgs resume_ = nullptr;
  TextArg read_ = nullptr;
  IntArg wait_ = nullptr;
  NoArgs stop_ = nullptr;
};

// UTF-8 to Windows-1252 for the library; characters it cannot hold become blanks.
std::string speech_text_cp1252(const std::string& utf8);

}  // namespace padix::platform
