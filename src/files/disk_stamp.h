// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// What a template file on disk was when this program last read or wrote it, so a save can
// tell whether someone else changed it since; and the user's template folder.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace padix {

struct DiskStamp {
  std::string path;  // the local file
  std::uintmax_t size = 0;
  std::int64_t mtime_ns = 0;
  std::uint64_t hash = 0;
};

// The stamp of a file whose bytes are known (just read or just written).
DiskStamp stamp_of(const std::string& local_path, std::string_view bytes);

// True when the file no longer holds what the stamp saw. A file that is gone counts as
// unchanged: there is nothing of someone else's to lose. A newer time with the same bytes
// (a copy, a touch) is no change either.
bool changed_on_disk(const DiskStamp& stamp);

// True when the file exists and nobody may write it (its write permissions are all off).
bool read_only_file(const std::string& local_path);

// The folder templates are saved in by default: "Plantilles Padix" in the user's documents
// folder ($XDG_DOCUMENTS_DIR, else as the desktop's user-dirs.dirs names it, else ~/Documents),
// created when missing. Empty when it cannot be made.
std::string carpeta_plantilles_usuari();

}  // namespace padix
