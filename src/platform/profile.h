// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Windows profile files (PADIX.INI, MACROS.INI): sections and keys without regard to case,
// values trimmed, Windows-1252 on disk, other lines kept when a key is written.
#include <cstddef>
#include <string>
#include <vector>

namespace padix::platform {

class ProfileFiles {
 public:
  virtual ~ProfileFiles() = default;
  // Value of key in section, or def when absent; cut to buffer_size - 1 characters as the
  // Windows call does with a buffer of that size.
  virtual std::string read_string(const std::string& file, const std::string& section,
                                  const std::string& key, const std::string& def,
                                  std::size_t buffer_size) = 0;
  virtual bool write_string(const std::string& file, const std::string& section,
                            const std::string& key, const std::string& value) = 0;
  // Key names of a section, in file order.
  virtual std::vector<std::string> keys(const std::string& file, const std::string& section) = 0;
};

}  // namespace padix::platform
