#include "platform/speechlib/speech_library.h"

#include <dlfcn.h>
#include <unistd.h>

#include <utility>
#include <vector>

#include "common/text.h"
#include "platform/posix/paths.h"

namespace padix::platform {
namespace {

template <typename F>
F symbol(void* handle, const char* name) {
  // POSIX guarantees that a function's address survives the trip through void*.
  return reinterpret_cast<F>(::dlsym(handle, name));
}

}  // namespace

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
  for (const std::string& candidate : library_candidates(name_)) {
    void* handle = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) continue;
    auto count = symbol<NoArgs>(handle, "upcTVGetNumberOfSpeakers");
    auto language = symbol<IntArg>(handle, "upcTVSetLanguage");
    auto speaker = symbol<IntArg>(handle, "upcTVSetSpeaker");
    auto speed = symbol<IntArg>(handle, "upcTVSetSpeed");
    auto resume = symbol<NoArgs>(handle, "upcTVResume");
    auto read = symbol<TextArg>(handle, "upcTVRead");
    if (!count || !language || !speaker || !speed || !resume || !read) {
      ::dlclose(handle);  // nothing of it has run yet
      continue;
    }
    get_number_of_speakers_ = count;
    set_language_ = language;
    set_speaker_ = speaker;
    set_speed_ = speed;
    resume_ = resume;
    read_ = read;
    loaded_from_ = candidate;
    return;
  }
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

}  // namespace padix::platform
