// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Board sets as zip archives (.obz), read from memory and written whole, through libzip. Reading
// refuses archives whose entry names leave the archive, and stops at the documented limits.
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace padix::obf {

inline constexpr std::size_t kMaxArchiveEntries = 20000;
inline constexpr std::size_t kMaxEntryBytes = 16u << 20;    // one board or picture, unpacked
inline constexpr std::size_t kMaxUnpackedBytes = 256u << 20;  // everything read from one archive

// A path inside a set: "/"-separated, relative, no "." or ".." parts, no backslash or NUL.
// Returns the cleaned path ("./a//b" gives "a/b"), or nullopt for one that leaves the set.
std::optional<std::string> path_inside(std::string_view path);

class ZipReader {
 public:
  // nullopt with `error` set for bytes that are no readable zip, or an entry name that leaves it.
  static std::unique_ptr<ZipReader> open(std::string_view bytes, std::string& error);
  ~ZipReader();
  ZipReader(const ZipReader&) = delete;
  ZipReader& operator=(const ZipReader&) = delete;

  // An entry's bytes by its (cleaned) name; nullopt with `error` for a missing one, one that
  // unpacks past the limits, or a damaged one.
  std::optional<std::string> read(const std::string& name, std::string& error);

 private:
  ZipReader() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::size_t unpacked_ = 0;
};

// The archive of the entries in the order given; nullopt when libzip fails.
std::optional<std::string> zip_bytes(const std::vector<std::pair<std::string, std::string>>& entries);

}  // namespace padix::obf
