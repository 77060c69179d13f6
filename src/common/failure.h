// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// A failure inside a running area text: one exception type with the numeric code the user sees,
// what failed and the name it concerned (a program, a file, a window), for the message shown.
#include <stdexcept>
#include <string>
#include <utility>

namespace padix {

namespace fail {
inline constexpr int invalid_argument = 5;
inline constexpr int overflow = 6;
inline constexpr int out_of_memory = 7;
inline constexpr int type_mismatch = 13;
inline constexpr int nesting_too_deep = 28;
inline constexpr int permission_denied = 70;
inline constexpr int internal_error = 51;
inline constexpr int file_not_found = 53;
inline constexpr int path_access = 75;
inline constexpr int invalid_picture = 481;

// What failed, when the code alone does not say it; `none` takes the code's own wording.
enum class What {
  none,
  program_missing,  // a program that could not be started
  file_missing,
  file_unreadable,
  file_too_large,
  picture_unreadable,
  bad_keys,          // a key run the key sender cannot read
  window_not_active,  // the target window could not be activated
  keys_refused,      // the key sender refused the keys
  program_refused,   // the user did not allow the program to start
};
}  // namespace fail

class Failure : public std::runtime_error {
 public:
  explicit Failure(int code, fail::What what = fail::What::none, std::string subject = {})
      : std::runtime_error(std::to_string(code)),
        code_(code),
        what_(what),
        subject_(std::move(subject)) {}
  int code() const { return code_; }
  fail::What what_failed() const { return what_; }
  // The name it concerned, as the user wrote or sees it; empty when none.
  const std::string& subject() const { return subject_; }

 private:
  int code_;
  fail::What what_;
  std::string subject_;
};

}  // namespace padix
