// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Whole files read and replaced the one way the program does it everywhere: only ordinary files
// are read (a device or a folder never is), with a size bound, and a file is replaced through a
// temporary file beside it and a rename, so a failed write leaves the old file as it was.
// The POSIX backend implements them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace padix::platform {

enum class ReadError { Missing, NotAFile, Unreadable, TooLarge };

inline constexpr std::uintmax_t kMaxFileBytes = 256u << 20;

// The file's bytes; nullopt with the reason in `why` when it cannot be had.
std::optional<std::string> read_file(const std::string& path, ReadError* why = nullptr,
                                     std::uintmax_t max_bytes = kMaxFileBytes);

// Replaces the file's contents crash-safely: a temporary file beside it, flushed to disk, then
// renamed over it (the permissions of the old file are kept; a link is followed). Temporaries
// of the same file that an interrupted save left behind are removed first; one that a save in
// progress holds (it stays locked while written) is kept. Returns 0 or the errno value.
// Without `durable` the data is not flushed before the rename: for scratch copies the program
// writes often and can do without after a power cut.
int replace_file_contents(const std::string& path, std::string_view bytes, bool durable = true);

}  // namespace padix::platform
