// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The .pxw template file: one item per line, CR LF, Windows-1252. Integer items carry a
// leading blank when not negative and a trailing blank; strings are quoted with every double
// quote replaced by the pilcrow; the cover picture is written raw.
#include <optional>
#include <string>
#include <string_view>

#include "model/template_model.h"

namespace padix {

// Double quotes to pilcrows (before writing) and back (after reading).
std::string cometes(std::string_view s);
std::string treu_cometes(std::string_view s);

// Takes items from file bytes by the reading rules: blanks skipped; a quoted item runs to the
// next double quote and the rest of its line up to a comma or line end is skipped; any other
// item runs to the next comma or line end, blanks around it dropped. Running out of bytes is
// Failure(62), an integer that does not fit 16 bits Failure(6).
class ItemReader {
 public:
  explicit ItemReader(std::string_view bytes) : s_(bytes) {}
  // The item's bytes (Windows-1252), and whether it was quoted.
  std::string raw(bool* quoted = nullptr);
  // A quoted string item, in UTF-8 with pilcrows turned back and line ends made CR LF.
  std::string text();
  i16 integer();
  bool at_end() const { return pos_ >= s_.size(); }

 private:
  void skip_line_end();
  std::string_view s_;
  std::size_t pos_ = 0;
};

inline constexpr int kInputPastEnd = 62;

// What reading a file did.
struct ReadOutcome {
  enum class Status { ok, too_new, failed, bad_pages, not_template };
  Status status = Status::ok;
  int error = 0;      // failure code when failed
  int value = 0;      // the page count of a bad MS-DOS header
  i16 version = 0;    // item 1 of a .pxw
};

// Reads a .pxw from its bytes into the (freshly reset) model: version 1 and 2 layouts. A first
// item that is no version (plain text, 0, a negative number) is `not_template`. Stops at the first damage with `failed`; the
// fields and areas read until then stay.
ReadOutcome llegeix_pxw(TemplateModel& m, std::string_view bytes);

// Writes items in the file's forms, in Windows-1252. A character that Windows-1252 cannot hold
// stops it: ok() turns false and `problem` names the character and where it is (0 for the
// template's own fields, else the area number).
class ItemWriter {
 public:
  explicit ItemWriter(std::string* problem) : problem_(problem) {}
  void integer(i16 v);
  void quoted(const std::string& v, int where);
  // The cover picture: raw unless that would not read back the same.
  void cover(const std::string& v, int where);
  bool ok() const { return ok_; }
  std::string take() { return std::move(out_); }

 private:
  void bytes(const std::string& utf8, int where);
  std::string* problem_;
  std::string out_;
  bool ok_ = true;
};

// A template written as a version-2 file, in Windows-1252. A character Windows-1252 cannot hold
// makes it fail: `problem` then names the character and where it is.
std::optional<std::string> plantilla_a_bytes(const Template& t, std::string* problem = nullptr);

}  // namespace padix
