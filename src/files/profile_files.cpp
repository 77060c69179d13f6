// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "files/profile_files.h"

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <system_error>

#include "common/text.h"
#include "platform/file_io.h"

namespace padix::platform {

namespace fs = std::filesystem;

namespace {

std::string_view trim_blanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

struct Line {
  std::string_view body;  // without its line end
  std::string_view end;   // "\r\n", "\n" or "" on the last line
};

// Lines end in CR LF, LF or a lone CR; each keeps its own end.
std::vector<Line> split_lines(std::string_view text) {
  std::vector<Line> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t stop = text.find_first_of("\r\n", pos);
    if (stop == std::string_view::npos) {
      lines.push_back({text.substr(pos), {}});
      break;
    }
    const std::size_t end_len =
        text[stop] == '\r' && stop + 1 < text.size() && text[stop + 1] == '\n' ? 2 : 1;
    lines.push_back({text.substr(pos, stop - pos), text.substr(stop, end_len)});
    pos = stop + end_len;
  }
  return lines;
}

// "[name]" -> name; nullopt for other lines.
std::optional<std::string_view> section_name(std::string_view body) {
  const std::string_view t = trim_blanks(body);
  if (t.empty() || t.front() != '[') return std::nullopt;
  std::string_view inner = t.substr(1);
  const std::size_t close = inner.find(']');
  if (close != std::string_view::npos) inner = inner.substr(0, close);
  return trim_blanks(inner);
}

struct KeyLine {
  std::string_view key, value;
};

std::optional<KeyLine> key_line(std::string_view body) {
  const std::string_view t = trim_blanks(body);
  if (t.empty() || t.front() == ';' || t.front() == '[') return std::nullopt;
  const std::size_t eq = t.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  std::string_view value = trim_blanks(t.substr(eq + 1));
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    value = value.substr(1, value.size() - 2);
  return KeyLine{trim_blanks(t.substr(0, eq)), value};
}

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

}  // namespace

// Windows-1252 text with accents is almost never well-formed UTF-8.
bool profile_is_utf8(std::string_view b) {
  if (b.substr(0, kUtf8Bom.size()) == kUtf8Bom) return true;
  bool high = false;
  std::size_t i = 0;
  while (i < b.size()) {
    const auto c = static_cast<unsigned char>(b[i]);
    std::size_t follow = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      follow = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      follow = 2;
    } else if (c >= 0xF0 && c <= 0xF4) {
      follow = 3;
    } else {
      return false;
    }
    if (b.size() - i <= follow) return false;
    for (std::size_t k = 1; k <= follow; ++k)
      if ((static_cast<unsigned char>(b[i + k]) & 0xC0) != 0x80) return false;
    high = true;
    i += follow + 1;
  }
  return high;
}

namespace {

// Profile text in UTF-8, whichever way it was saved. A byte-order mark is only one at the very
// start of the file, which the callers remove; anywhere else it is part of the text, for the
// reader and the writer alike.
std::string decode(std::string_view bytes, bool utf8) {
  if (!utf8) return from_cp1252(bytes);
  return std::string(bytes);
}


}  // namespace

ProfileText::ProfileText(std::string_view bytes) {
  const bool utf8 = profile_is_utf8(bytes);
  if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom) bytes.remove_prefix(kUtf8Bom.size());
  const std::string text = decode(bytes, utf8);
  Section* current = nullptr;
  for (const Line& line : split_lines(text)) {
    if (const auto name = section_name(line.body)) {
      // A repeated section adds nothing: the first one is the one Windows reads.
      const auto [it, inserted] = sections_.try_emplace(upper(*name));
      current = inserted ? &it->second : nullptr;
      continue;
    }
    if (!current) continue;
    if (const auto kl = key_line(line.body)) {
      if (kl->key.empty()) continue;
      const auto [it, inserted] = current->by_upper.try_emplace(upper(kl->key), kl->value);
      if (inserted) current->key_order.emplace_back(kl->key);
    }
  }
}

std::optional<std::string> ProfileText::value(std::string_view section,
                                              std::string_view key) const {
  const auto s = sections_.find(upper(trim_blanks(section)));
  if (s == sections_.end()) return std::nullopt;
  const auto k = s->second.by_upper.find(upper(trim_blanks(key)));
  if (k == s->second.by_upper.end()) return std::nullopt;
  return k->second;
}

std::vector<std::string> ProfileText::keys(std::string_view section) const {
  const auto s = sections_.find(upper(trim_blanks(section)));
  if (s == sections_.end()) return {};
  return s->second.key_order;
}

std::optional<std::string> profile_with_value(std::string_view bytes, std::string_view section,
                                              std::string_view key, std::string_view value) {
  // Written in UTF-8 whatever it was read in: a file copied from Windows is converted whole
  // (every other line keeps its text), one saved as UTF-8 keeps its mark in front.
  std::string_view bom;
  if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
    bom = bytes.substr(0, kUtf8Bom.size());
    bytes.remove_prefix(kUtf8Bom.size());
  }
  const std::string text = decode(bytes, !bom.empty() || profile_is_utf8(bytes));
  bytes = text;
  const std::string sec(trim_blanks(section));
  const std::string k(trim_blanks(key));
  const std::string v(value);

  const std::vector<Line> lines = split_lines(bytes);
  std::string eol = "\r\n";
  for (const Line& l : lines)
    if (!l.end.empty()) {
      eol = std::string(l.end);
      break;
    }
  const std::string new_line = k + "=" + v;
  const std::string wanted_section = upper(sec);
  const std::string wanted_key = upper(k);

  // Where the section starts, where its last key line is, and the key's own line.
  std::optional<std::size_t> header, last_key, found;
  bool inside = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (const auto name = section_name(lines[i].body)) {
      if (inside) break;
      if (!header && upper(*name) == wanted_section) {
        header = i;
        inside = true;
      }
      continue;
    }
    if (!inside) continue;
    if (const auto kl = key_line(lines[i].body)) {
      last_key = i;
      if (upper(kl->key) == wanted_key) {
        found = i;
        break;
      }
    }
  }

  std::string out(bom);
  out.reserve(bom.size() + bytes.size() + new_line.size() + sec.size() + 8);
  auto put = [&](std::size_t i) {
    out.append(lines[i].body);
    out.append(lines[i].end);
  };
  if (found) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i == *found) {
        out += new_line;
        out.append(lines[i].end);
      } else {
        put(i);
      }
    }
  } else if (header) {
    const std::size_t after = last_key ? *last_key : *header;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      put(i);
      if (i == after) {
        if (lines[i].end.empty()) out += eol;
        out += new_line;
        out += eol;
      }
    }
  } else {
    out.append(bytes);
    if (out.size() > bom.size() && out.back() != '\n' && out.back() != '\r') out += eol;
    out += "[" + sec + "]" + eol + new_line + eol;
  }
  return out;
}

std::shared_ptr<const ProfileText> IniProfileFiles::load(const std::string& file) {
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  if (ec) {
    cache_.erase(file);
    return nullptr;
  }
  const auto time = fs::last_write_time(file, ec);
  const long long mtime = ec ? 0 : static_cast<long long>(time.time_since_epoch().count());
  auto it = cache_.find(file);
  if (it != cache_.end() && it->second.size == size && it->second.mtime == mtime)
    return it->second.text;
  const auto bytes = read_file(file);
  if (!bytes) return nullptr;
  auto text = std::make_shared<const ProfileText>(*bytes);
  cache_[file] = Cached{size, mtime, text};
  return text;
}

std::string IniProfileFiles::read_string(const std::string& file, const std::string& section,
                                         const std::string& key, const std::string& def,
                                         std::size_t buffer_size) {
  if (buffer_size == 0) return {};
  std::string value = def;
  if (const auto text = load(file))
    if (auto v = text->value(section, key)) value = std::move(*v);
  // Each Windows-1252 byte is one character, so the cut counts characters.
  return utf8_left(value, buffer_size - 1);
}

bool IniProfileFiles::write_string(const std::string& file, const std::string& section,
                                   const std::string& key, const std::string& value) {
  std::string old;
  std::error_code ec;
  if (fs::exists(file, ec)) {
    auto bytes = read_file(file);
    if (!bytes) return false;
    old = std::move(*bytes);
  }
  const auto updated = profile_with_value(old, section, key, value);
  if (!updated) return false;
  cache_.erase(file);
  return replace_file_contents(file, *updated) == 0;
}

std::vector<std::string> IniProfileFiles::keys(const std::string& file,
                                               const std::string& section) {
  const auto text = load(file);
  return text ? text->keys(section) : std::vector<std::string>{};
}

}  // namespace padix::platform
