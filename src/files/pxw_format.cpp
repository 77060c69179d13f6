// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "files/pxw_format.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "common/failure.h"
#include "common/text.h"
#include "files/file_texts.h"

namespace padix {

namespace {

constexpr std::string_view kPilcrow = "\xC2\xB6";  // UTF-8

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_line_end(char c) { return c == '\r' || c == '\n'; }

std::string trim_blanks(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  return std::string(s);
}

}  // namespace

std::string cometes(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    if (c == '"')
      out += kPilcrow;
    else
      out += c;
  }
  return out;
}

std::string treu_cometes(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s.compare(i, kPilcrow.size(), kPilcrow) == 0) {
      out += '"';
      i += kPilcrow.size() - 1;
    } else {
      out += s[i];
    }
  }
  return out;
}

void ItemReader::skip_line_end() {
  if (pos_ < s_.size() && s_[pos_] == ',') {
    ++pos_;
    return;
  }
  if (pos_ < s_.size() && s_[pos_] == '\r') ++pos_;
  if (pos_ < s_.size() && s_[pos_] == '\n') ++pos_;
}

std::string ItemReader::raw(bool* quoted) {
  while (pos_ < s_.size() && is_blank(s_[pos_])) ++pos_;
  if (pos_ >= s_.size()) throw Failure(kInputPastEnd);
  if (quoted) *quoted = false;
  if (s_[pos_] == '"') {
    const std::size_t close = s_.find('"', pos_ + 1);
    if (close == std::string_view::npos) throw Failure(kInputPastEnd);
    std::string item(s_.substr(pos_ + 1, close - pos_ - 1));
    pos_ = close + 1;
    while (pos_ < s_.size() && s_[pos_] != ',' && !is_line_end(s_[pos_])) ++pos_;
    skip_line_end();
    if (quoted) *quoted = true;
    return item;
  }
  const std::size_t start = pos_;
  while (pos_ < s_.size() && s_[pos_] != ',' && !is_line_end(s_[pos_])) ++pos_;
  std::string item = trim_blanks(s_.substr(start, pos_ - start));
  skip_line_end();
  return item;
}

// Line ends as the writer makes them, so a file saved with bare LF reads as it will be saved.
std::string ItemReader::text() { return amb_salts_crlf(treu_cometes(from_cp1252(raw()))); }

i16 ItemReader::integer() { return to_i16(leading_number(raw())); }

ReadOutcome llegeix_pxw(TemplateModel& m, std::string_view bytes) {
  ReadOutcome out;
  Template& t = m.t;
  ItemReader in(bytes);
  try {
    const i16 version = in.integer();
    out.version = version;
    if (version < 1) {
      out.status = ReadOutcome::Status::not_template;
      return out;
    }
    const i16 revision = in.integer();
    if (version > 2 || revision > 0) {
      out.status = ReadOutcome::Status::too_new;
      return out;
    }
    t.formatVersion = version;

    bool quoted = false;
    std::string cover = from_cp1252(in.raw(&quoted));
    t.coverPicture = quoted ? amb_salts_crlf(treu_cometes(cover)) : cover;
    const i16 count = in.integer();
    t.startProgram = in.text();
    t.startFileKind = in.integer();
    t.startFile = in.text();
    t.startKeys = in.text();
    t.docFile = in.text();
    t.appWindowTitle = in.text();
    t.description = in.text();
    // A damaged count of pages would leave no page to show.
    t.pageCount = std::max<i16>(1, in.integer());
    t.so_actiu = in.integer() != 0;  // -1 in the file
    if (version == 2) {
      t.coverAuto = in.integer() != 0;  // 1 in the file
      t.voiceLanguage = in.integer();
      t.voiceSpeaker = in.integer();
      t.voiceSpeed = in.integer();
    }
    // Areas are appended as they are read, so a count larger than the file holds only
    // reads what is there.
    for (int k = 1; k <= count; ++k) {  // int: a 16-bit k would wrap after 32767
      AreaRecord a;
      a.x0 = in.integer();
      a.y0 = in.integer();
      a.x1 = in.integer();
      a.y1 = in.integer();
      a.page = in.integer();
      a.clamp_corners();
      if (version == 1) {
        a.clipKind = in.integer();
        a.clipFile = in.text();
        a.text = in.text();
        a.repeat = in.integer() != 0;
        if (!a.clipFile.empty()) a.text = "{|Enganxa " + a.clipFile + "}" + a.text;
        a.clipKind = 0;
        a.clipFile.clear();
      } else {
        a.text = in.text();
        a.auxPath = in.text();
        a.repeat = in.integer() != 0;
      }
      m.afegeix_area(a);
    }
  } catch (const Failure& f) {
    out.status = ReadOutcome::Status::failed;
    out.error = f.code();
  }
  return out;
}

void ItemWriter::integer(i16 v) {
  if (v >= 0) out_ += ' ';
  char digits[8];
  const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<int>(v)).ptr;
  out_.append(digits, end);
  out_ += " \r\n";
}

// Multi-line texts span file lines ended by CR LF, whatever ends their lines in memory.
void ItemWriter::quoted(const std::string& v, int where) {
  out_ += '"';
  // Most texts hold no quote and no line break: nothing to convert.
  if (v.find_first_of("\"\r\n") == std::string::npos)
    bytes(v, where);
  else
    bytes(cometes(amb_salts_crlf(v)), where);
  out_ += "\"\r\n";
}

void ItemWriter::cover(const std::string& v, int where) {
  // Raw unless reading it back raw would change it (a comma, a leading quote, outer blanks).
  const bool needs_quotes = v.find_first_of(",\r\n") != std::string::npos ||
                            (!v.empty() && (v.front() == '"' || is_blank(v.front()) ||
                                            is_blank(v.back())));
  if (needs_quotes) {
    quoted(v, where);
    return;
  }
  bytes(v, where);
  out_ += "\r\n";
}

void ItemWriter::bytes(const std::string& utf8, int where) {
  if (!ok_) return;
  // ASCII is the same in Windows-1252.
  if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    out_ += utf8;
    return;
  }
  char32_t bad = 0;
  const auto b = to_cp1252(utf8, &bad);
  if (!b) {
    ok_ = false;
    if (problem_) *problem_ = text_caracter_no_desable(bad, where);
    return;
  }
  out_ += *b;
}

std::optional<std::string> plantilla_a_bytes(const Template& t, std::string* problem) {
  ItemWriter w(problem);
  const int header = 0;
  w.integer(2);
  w.integer(0);
  w.cover(t.coverPicture, header);
  w.integer(t.areaCount());
  w.quoted(t.startProgram, header);
  w.integer(t.startFileKind);
  w.quoted(t.startFile, header);
  w.quoted(t.startKeys, header);
  w.quoted(t.docFile, header);
  w.quoted(t.appWindowTitle, header);
  w.quoted(t.description, header);
  w.integer(t.pageCount);
  w.integer(t.so_actiu ? -1 : 0);
  w.integer(t.coverAuto ? 1 : 0);
  w.integer(t.voiceLanguage);
  w.integer(t.voiceSpeaker);
  w.integer(t.voiceSpeed);
  for (int k = 1; k <= t.areaCount(); ++k) {
    const AreaRecord& a = t.area(k);
    w.integer(a.x0);
    w.integer(a.y0);
    w.integer(a.x1);
    w.integer(a.y1);
    w.integer(a.page);
    w.quoted(a.text, k);
    w.quoted(a.auxPath, k);
    w.integer(a.repeat ? 1 : 0);
    if (!w.ok()) break;
  }
  if (!w.ok()) return std::nullopt;
  return w.take();
}

}  // namespace padix
