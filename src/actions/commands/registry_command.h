// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The REG command and the small registry layer the program reads through.
#include <optional>
#include <string>
#include <string_view>

#include "actions/engine.h"
#include "common/numbers.h"
#include "platform/registry.h"

namespace padix {

// "[ROOT\key\path]name=data", split at the first "\", the first "]" after it and the first "="
// after that; nullopt when a separator is missing.
struct RegLine {
  std::string root, key, name, data;
};
std::optional<RegLine> parse_reg_line(std::string_view line);

// The value the data stands for: no ":" a string; "hex:" bytes; "dword:" a 32-bit number;
// nullopt (nothing written) for any other prefix or a bad byte. A default value (empty name)
// is always a string holding the bytes.
std::optional<platform::RegistryValue> reg_data(std::string_view data, bool default_value);

// True when written. A named value is only written into a key that exists; the default
// value creates its key.
bool escriu_registre(platform::Registry& reg, const std::string& root, const std::string& key,
                     const std::string& name, const std::string& data);

// A string value followed by its terminating zero character (callers drop it); empty on any
// failure, for other value types, and for strings too long for the 2000-character buffer.
std::string llegeix_registre(platform::Registry& reg, const std::string& root,
                             const std::string& key, const std::string& name);

// The direct subkeys' names, each followed by a carriage return; empty when the key cannot
// be opened.
std::string llegeix_subclaus(platform::Registry& reg, const std::string& root,
                             const std::string& key);

// The REG command: never reports anything.
void ordre_reg(Engine& e, const std::string& line);

}  // namespace padix
