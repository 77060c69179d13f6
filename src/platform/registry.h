// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The registry: keys with subkeys and named values, under HKEY_CURRENT_USER and
// HKEY_LOCAL_MACHINE (and the other classic roots).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace padix::platform {

struct RegistryValue {
  // Raw: any other type, kept as its bytes with its type number.
  enum class Type { String, Dword, Binary, Raw };
  Type type = Type::String;
  std::string text;             // String (UTF-8)
  std::uint32_t dword = 0;      // Dword
  std::string bytes;            // Binary, Raw
  std::uint32_t raw_type = 0;   // Raw
};

class Registry {
 public:
  virtual ~Registry() = default;
  // root is the full root name ("HKEY_LOCAL_MACHINE"); key uses backslashes.
  // Creates the key (and its parents) when it does not exist.
  virtual bool write_value(const std::string& root, const std::string& key,
                           const std::string& name, const RegistryValue& value) = 0;
  virtual std::optional<RegistryValue> read_value(const std::string& root, const std::string& key,
                                                  const std::string& name) = 0;
  // Names of the direct subkeys; nullopt when the key does not exist.
  virtual std::optional<std::vector<std::string>> subkeys(const std::string& root,
                                                          const std::string& key) = 0;
  // True when the key can be opened (a known root's own key always can).
  virtual bool key_exists(const std::string& root, const std::string& key) {
    return subkeys(root, key).has_value();
  }
};

}  // namespace padix::platform
