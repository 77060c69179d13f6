// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The text-to-speech library, with the calls the program makes of it.
#include <cstdint>
#include <string>

namespace padix::platform {

class Speech {
 public:
  virtual ~Speech() = default;
  // False when the library could not be loaded; every call then does nothing.
  virtual bool available() = 0;
  virtual std::int32_t get_number_of_speakers() = 0;
  virtual std::int32_t set_language(std::int32_t code) = 0;
  virtual std::int32_t set_speaker(std::int32_t index) = 0;
  virtual std::int32_t set_speed(std::int32_t speed) = 0;
  virtual std::int32_t resume() = 0;
  // Text in UTF-8; the backend hands it to the library in Windows-1252.
  virtual std::int32_t read(const std::string& text) = 0;
  // True while a text read is still waiting or being spoken.
  virtual bool speaking() = 0;
  // Drops what is waiting and cuts the text being spoken.
  virtual void silence() = 0;
};

}  // namespace padix::platform
