// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Windows profile files (PADIX.INI, MACROS.INI) read and written by the Windows rules:
// sections and keys matched without regard to case, the first of duplicates wins, blanks and
// tabs around keys and values dropped, a value in double quotes loses them, lines before the
// first section and lines starting with ";" are comments. A file is read in Windows-1252 (one
// copied from Windows) or UTF-8 (one a Linux editor saved, recognised), and written in UTF-8.
//
// Writing one key keeps every other line (comments, blank lines, unknown keys) byte for byte
// and the file's own line ends (CR LF or LF); a new key goes after the last key of its section,
// a new section at the end. Files are replaced through a temporary file and a rename, so a
// failed write leaves the old file whole.
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_io.h"
#include "platform/profile.h"

namespace padix::platform {

// The parsed text of one profile file (values in UTF-8).
class ProfileText {
 public:
  explicit ProfileText(std::string_view bytes_cp1252);
  // The value as stored (trimmed, quotes removed), or nullopt when the key is absent.
  std::optional<std::string> value(std::string_view section, std::string_view key) const;
  std::vector<std::string> keys(std::string_view section) const;

 private:
  struct Section {
    std::vector<std::string> key_order;           // as written
    std::map<std::string, std::string> by_upper;  // upper-case key -> value
  };
  std::map<std::string, Section> sections_;  // by upper-case name
};

// True for a file a Linux editor saved as UTF-8 (a byte-order mark, or non-ASCII bytes that are
// all well-formed UTF-8); it is then read as UTF-8 instead of Windows-1252.
bool profile_is_utf8(std::string_view bytes);

// The text with key set to value in section, by the writing rules above: the file's bytes in
// either encoding and texts in UTF-8 on input, the whole file in UTF-8 out (a byte-order mark
// kept in front).
std::optional<std::string> profile_with_value(std::string_view bytes_cp1252,
                                              std::string_view section, std::string_view key,
                                              std::string_view value);


class IniProfileFiles : public ProfileFiles {
 public:
  std::string read_string(const std::string& file, const std::string& section,
                          const std::string& key, const std::string& def,
                          std::size_t buffer_size) override;
  bool write_string(const std::string& file, const std::string& section, const std::string& key,
                    const std::string& value) override;
  std::vector<std::string> keys(const std::string& file, const std::string& section) override;

 private:
  // Parsed files, re-read when their size or time changes (the catalogue reads thousands of
  // keys of one file in a row).
  struct Cached {
    std::uintmax_t size = 0;
    long long mtime = 0;
    std::shared_ptr<const ProfileText> text;
  };
  std::shared_ptr<const ProfileText> load(const std::string& file);
  std::map<std::string, Cached> cache_;
};

}  // namespace padix::platform
