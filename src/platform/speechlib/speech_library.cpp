// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "platform/speechlib/speech_library.h"

#include <dlfcn.h>
#include <unistd.h>

#include <utility>
#include <vector>

#include "common/text.h"
#include "platform/posix/program_library.h"

namespace padix::platform {

std::string speech_text_cp1252(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char32_t c : utf8_decode(utf8)) {
    const int code = cp1252_code(c);
    out.push_back(code > 0 ? static_cast<char>(code) : ' ');
  }
  return out;
}

SpeechLibrary::SpeechLibrary(std::string name) : name_(std::move(name)) {}

void SpeechLibrary::load() {
  if (tried_) return;
  tried_ = true;
  NoArgs count = nullptr, resume_fn = nullptr;
  IntArg language = nullptr, speaker = nullptr, speed = nullptr;
  TextArg read_fn = nullptr;
  IntArg wait_fn = nullptr;
  NoArgs stop_fn = nullptr;
  const bool ok = open_program_library(name_, [&](void* h) {
    // Later additions, optional: an older library still speaks.
    bind_function(h, "upcTVWait", wait_fn);
    bind_function(h, "upcTVStop", stop_fn);
    return bind_function(h, "upcTVGetNumberOfSpeakers", count) &&
           bind_function(h, "upcTVSetLanguage", language) && bind_function(h, "upcTVSetSpeaker", speaker) &&
           bind_function(h, "upcTVSetSpeed", speed) && bind_function(h, "upcTVResume", resume_fn) &&
           bind_function(h, "upcTVRead", read_fn);
  }, &loaded_from_) != nullptr;
  if (!ok) return;
  get_number_of_speakers_ = count;
  set_language_ = language;
  set_speaker_ = speaker;
  set_speed_ = speed;
  resume_ = resume_fn;
  read_ = read_fn;
  wait_ = wait_fn;
  stop_ = stop_fn;
}

bool SpeechLibrary::available() {
  load();
  return read_ != nullptr;
}

std::int32_t SpeechLibrary::get_number_of_speakers() {
  return available() ? get_number_of_speakers_() : 0;
}
std::int32_t SpeechLibrary::set_language(std::int32_t code) {
  return available() ? set_language_(code) : 0;
}
std::int32_t SpeechLibrary::set_speaker(std::int32_t index) {
  return available() ? set_speaker_(index) : 0;
}
std::int32_t SpeechLibrary::set_speed(std::int32_t speed) {
  return available() ? set_speed_(speed) : 0;
}
std::int32_t SpeechLibrary::resume() { return available() ? resume_() : 0; }
std::int32_t SpeechLibrary::read(const std::string& text) {
  return available() ? read_(speech_text_cp1252(text).c_str()) : 0;
}

bool SpeechLibrary::speaking() {
  // A zero timeout only asks: 1 while something is still to be spoken.
  return available() && wait_ && wait_(0) == 1;
}
void SpeechLibrary::silence() {
  if (available() && stop_) stop_();
}

}  // namespace padix::platform
