// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "actions/commands/registry_command.h"

#include <algorithm>
#include <exception>

#include "common/failure.h"
#include "common/text.h"
#include "files/registry_store.h"

namespace padix {

namespace {

using platform::RegistryValue;

constexpr std::size_t kBuffer = 2000;

// As a hexadecimal number is read from text: leading hex digits, blanks skipped; 0 when none.
std::uint64_t hex_value(std::string_view s) {
  std::uint64_t v = 0;
  bool started = false;
  for (char c : s) {
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    if (d < 0) {
      if (c == ' ' && !started) continue;
      break;
    }
    started = true;
    v = v > 0xFFFFFFFFull ? v : v * 16 + static_cast<std::uint64_t>(d);
  }
  return v;
}

// One item of "hex:" per byte; nullopt when an item does not fit in a byte.
std::optional<std::string> hex_bytes(std::string_view items) {
  std::string out;
  if (items.empty()) return out;
  for (const std::string& item : split(items, ',')) {
    const std::uint64_t b = hex_value(item);
    if (b > 0xFF) return std::nullopt;
    out += static_cast<char>(b);
  }
  return out;
}

// "dword:" digits 7-8, 5-6, 3-4, 1-2 of eight, least significant byte first; a missing pair
// counts as 0.
std::string dword_bytes(std::string_view digits) {
  std::string out;
  for (std::size_t start : {6u, 4u, 2u, 0u}) {
    const std::string_view pair = start < digits.size() ? digits.substr(start, 2) : std::string_view();
    out += static_cast<char>(hex_value(pair) & 0xFF);
  }
  return out;
}

}  // namespace

std::optional<RegLine> parse_reg_line(std::string_view line) {
  const std::size_t slash = line.find('\\');
  if (line.empty() || slash == std::string_view::npos) return std::nullopt;
  // The first character is the "[", whatever it is.
  std::size_t first = 1;
  while (first < line.size() && (static_cast<unsigned char>(line[first]) & 0xC0) == 0x80) ++first;
  if (slash < first) return std::nullopt;
  const std::string_view rest = line.substr(slash + 1);
  const std::size_t close = rest.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view after = rest.substr(close + 1);
  const std::size_t eq = after.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return RegLine{std::string(line.substr(first, slash - first)), std::string(rest.substr(0, close)),
                 std::string(after.substr(0, eq)), std::string(after.substr(eq + 1))};
}

std::optional<RegistryValue> reg_data(std::string_view data, bool default_value) {
  RegistryValue v;
  const std::size_t colon = data.find(':');
  std::string bytes;
  if (colon == std::string_view::npos) {
    // Stored 8-bit: a character Windows-1252 lacks is not written at all.
    if (!to_cp1252(data)) return std::nullopt;
    v.type = RegistryValue::Type::String;
    v.text = std::string(data);
    return v;
  }
  const std::string prefix = upper(data.substr(0, colon));
  const std::string_view body = data.substr(colon + 1);
  if (prefix == "HEX") {
    auto b = hex_bytes(body);
    if (!b) return std::nullopt;
    bytes = *b;
    v.type = RegistryValue::Type::Binary;
  } else if (prefix == "DWORD") {
    bytes = dword_bytes(body);
    v.type = RegistryValue::Type::Dword;
    for (int i = 3; i >= 0; --i)
      v.dword = (v.dword << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
  } else {
    return std::nullopt;
  }
  if (default_value) {
    v = RegistryValue{};
    v.type = RegistryValue::Type::String;
    v.text = from_cp1252(bytes);
  } else if (v.type == RegistryValue::Type::Binary) {
    v.bytes = bytes;
  }
  return v;
}

bool escriu_registre(platform::Registry& reg, const std::string& root, const std::string& key,
                    const std::string& name, const std::string& data) {
  try {
    const std::string r = platform::canonical_root(root);
    if (r.empty()) return false;
    const auto value = reg_data(data, name.empty());
    if (!value) return false;
    if (!name.empty() && !reg.key_exists(r, key)) return false;
    return reg.write_value(r, key, name, *value);
  } catch (const std::exception&) {
    return false;
  }
}

std::string llegeix_registre(platform::Registry& reg, const std::string& root,
                             const std::string& key, const std::string& name) {
  try {
    const std::string r = platform::canonical_root(root);
    if (r.empty()) return {};
    const auto v = reg.read_value(r, key, name);
    if (!v || v->type != RegistryValue::Type::String) return {};
    const auto bytes = to_cp1252(v->text);
    if (!bytes || bytes->size() + 1 > kBuffer) return {};
    return v->text + '\0';
  } catch (const std::exception&) {
    return {};
  }
}

std::string llegeix_subclaus(platform::Registry& reg, const std::string& root,
                             const std::string& key) {
  try {
    const std::string r = platform::canonical_root(root);
    if (r.empty()) return {};
    const auto names = reg.subkeys(r, key);
    if (!names) return {};
    std::string out;
    for (const std::string& n : *names) {
      // The enumeration stops at a name its buffer cannot hold.
      if (n.size() >= kBuffer) break;
      out += n + '\r';
    }
    return out;
  } catch (const std::exception&) {
    return {};
  }
}

void ordre_reg(Engine& e, const std::string& line) {
  const auto l = parse_reg_line(line);
  if (!l) return;
  // A line end in a key or value name would break the store for every later write: refused
  // aloud, where anything else the command cannot use is left silently.
  auto control = [](const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
  };
  if (control(l->key) || control(l->name))
    throw Failure(fail::invalid_argument, fail::What::none, l->root + "\\" + l->key);
  escriu_registre(e.p.registry, l->root, l->key, l->name, l->data);  // a refused write stays silent
}

}  // namespace padix
