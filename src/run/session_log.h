// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The session log in the user's Padix folder: every message run mode told without a box, with
// the time, so a teacher can read afterwards what a pupil met.
#include <string>

namespace padix::run {

class RegistreSessio {
 public:
  // The log is kept below this size: a longer one starts again at the next session.
  static constexpr long kMaxBytes = 512 * 1024;
  static constexpr const char* kFileName = "registre-sessio.txt";

  explicit RegistreSessio(std::string padix_folder);
  const std::string& fitxer() const { return path_; }
  // Appends one line "YYYY-MM-DD HH:MM:SS text" (line breaks in the text become blanks). False
  // when the file cannot be written; the message has been shown anyway.
  bool afegeix(const std::string& text);

 private:
  std::string path_;
  bool started_ = false;
};

}  // namespace padix::run
