// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "files/registry_store.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "common/text.h"
#include "platform/file_io.h"

namespace padix::platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* kRoots[] = {"HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE", "HKEY_USERS",
                                  "HKEY_CURRENT_CONFIG"};

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string_view skip_blanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool starts_with_nocase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && equals_ignore_case(s.substr(0, prefix.size()), prefix);
}

// A quoted text starting at s[0] == '"', with \\ and \" escapes; `rest` gets what follows.
std::optional<std::string> read_quoted(std::string_view s, std::string_view* rest) {
  if (s.empty() || s.front() != '"') return std::nullopt;
  std::string out;
  for (std::size_t i = 1; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '"') {
      *rest = s.substr(i + 1);
      return out;
    }
    if (c == '\\' && i + 1 < s.size() && (s[i + 1] == '\\' || s[i + 1] == '"')) {
      out += s[++i];
    } else {
      out += c;
    }
  }
  return std::nullopt;
}

std::optional<std::string> read_hex_bytes(std::string_view s) {
  std::string out;
  s = skip_blanks(s);
  if (s.empty()) return out;
  for (const std::string& item : split(s, ',')) {
    const std::string_view b = skip_blanks(item);
    if (b.size() != 2 || hex_digit(b[0]) < 0 || hex_digit(b[1]) < 0) return std::nullopt;
    out += static_cast<char>(hex_digit(b[0]) * 16 + hex_digit(b[1]));
  }
  return out;
}

// The data after "=": nullopt when not understood. `erase` is set for "-".
std::optional<RegistryValue> read_data(std::string_view d, bool* erase) {
  d = skip_blanks(d);
  *erase = false;
  RegistryValue v;
  if (d == "-") {
    *erase = true;
    return v;
  }
  if (!d.empty() && d.front() == '"') {
    std::string_view rest;
    auto text = read_quoted(d, &rest);
    if (!text || !skip_blanks(rest).empty()) return std::nullopt;
    v.type = RegistryValue::Type::String;
    v.text = *text;
    return v;
  }
  if (starts_with_nocase(d, "dword:")) {
    const std::string_view digits = skip_blanks(d.substr(6));
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    std::uint32_t n = 0;
    for (char c : digits) {
      if (hex_digit(c) < 0) return std::nullopt;
      n = n * 16 + static_cast<std::uint32_t>(hex_digit(c));
    }
    v.type = RegistryValue::Type::Dword;
    v.dword = n;
    return v;
  }
  if (starts_with_nocase(d, "hex:")) {
    auto bytes = read_hex_bytes(d.substr(4));
    if (!bytes) return std::nullopt;
    v.type = RegistryValue::Type::Binary;
    v.bytes = *bytes;
    return v;
  }
  if (starts_with_nocase(d, "hex(")) {
    const std::size_t close = d.find("):");
    if (close == std::string_view::npos || close == 4 || close > 12) return std::nullopt;
    std::uint32_t type = 0;
    for (char c : d.substr(4, close - 4)) {
      if (hex_digit(c) < 0) return std::nullopt;
      type = type * 16 + static_cast<std::uint32_t>(hex_digit(c));
    }
    auto bytes = read_hex_bytes(d.substr(close + 2));
    if (!bytes) return std::nullopt;
    if (type == 1) {
      // A string that a quoted text could not hold (control characters).
      v.type = RegistryValue::Type::String;
      v.text = from_cp1252(*bytes);
    } else if (type == 3) {
      v.type = RegistryValue::Type::Binary;
      v.bytes = *bytes;
    } else if (type == 4 && bytes->size() == 4) {
      v.type = RegistryValue::Type::Dword;
      for (int i = 3; i >= 0; --i)
        v.dword = (v.dword << 8) | static_cast<unsigned char>((*bytes)[static_cast<std::size_t>(i)]);
    } else {
      v.type = RegistryValue::Type::Raw;
      v.raw_type = type;
      v.bytes = *bytes;
    }
    return v;
  }
  return std::nullopt;
}

std::vector<std::string> key_parts(std::string_view path) {
  std::vector<std::string> parts;
  for (const std::string& p : split(path, '\\'))
    if (!p.empty()) parts.push_back(p);
  return parts;
}

std::string reg_quoted(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string hex_list(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i > 0) out += ',';
    const auto b = static_cast<unsigned char>(bytes[i]);
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

bool has_control(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

std::optional<std::string> data_text(const RegistryValue& v) {
  char buf[16];
  switch (v.type) {
    case RegistryValue::Type::String:
      if (has_control(v.text)) {
        auto bytes = to_cp1252(v.text);
        if (!bytes) return std::nullopt;
        return "hex(1):" + hex_list(*bytes);
      }
      return reg_quoted(v.text);
    case RegistryValue::Type::Dword:
      std::snprintf(buf, sizeof buf, "%08x", static_cast<unsigned>(v.dword));
      return std::string("dword:") + buf;
    case RegistryValue::Type::Binary:
      return "hex:" + hex_list(v.bytes);
    case RegistryValue::Type::Raw:
      std::snprintf(buf, sizeof buf, "%x", static_cast<unsigned>(v.raw_type));
      return std::string("hex(") + buf + "):" + hex_list(v.bytes);
  }
  return std::nullopt;
}

void write_node(const RegNode& n, const std::string& path, bool is_top, std::string& out,
                bool& ok) {
  if (!is_top || !n.values.empty()) {
    out += "[" + path + "]\r\n";
    for (const auto& [name, value] : n.values) {
      const auto d = data_text(value);
      if (!d) {
        ok = false;
        return;
      }
      out += (name.empty() ? std::string("@") : reg_quoted(name)) + "=" + *d + "\r\n";
    }
    out += "\r\n";
  }
  std::vector<const RegNode*> kids;
  for (const RegNode& c : n.children) kids.push_back(&c);
  std::stable_sort(kids.begin(), kids.end(),
                   [](const RegNode* a, const RegNode* b) { return upper(a->name) < upper(b->name); });
  for (const RegNode* c : kids) write_node(*c, path + "\\" + c->name, false, out, ok);
}

bool write_atomically(const std::string& file, const std::string& bytes) {
  std::error_code ec;
  const fs::path target(file);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  return replace_file_contents(file, bytes) == 0;
}

}  // namespace

RegNode* RegNode::child(std::string_view child_name, bool create) {
  for (RegNode& c : children)
    if (equals_ignore_case(c.name, child_name)) return &c;
  if (!create) return nullptr;
  children.push_back(RegNode{std::string(child_name), {}, {}});
  return &children.back();
}

RegNode* RegNode::find(std::string_view path, bool create) {
  RegNode* n = this;
  for (const std::string& part : key_parts(path)) {
    n = n->child(part, create);
    if (n == nullptr) return nullptr;
  }
  return n;
}

RegistryValue* RegNode::value(std::string_view value_name) {
  for (auto& [n, v] : values)
    if (equals_ignore_case(n, value_name)) return &v;
  return nullptr;
}

std::string canonical_root(std::string_view root) {
  const std::string r = upper(root);
  for (const char* known : kRoots)
    if (r == known) return r;
  return {};
}

std::optional<RegTree> RegTree::parse(std::string_view text, const std::string& root) {
  RegTree tree;
  tree.root = root;
  std::vector<std::string> lines;
  for (std::string line : split(text, '\n')) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  bool header = false;
  RegNode* current = nullptr;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string line = std::string(skip_blanks(lines[i]));
    if (line.empty() || line.front() == ';') continue;
    if (!header) {
      if (line != "REGEDIT4") return std::nullopt;
      header = true;
      continue;
    }
    if (line.front() == '[') {
      if (line.back() != ']') return std::nullopt;
      std::string_view path(line);
      path = path.substr(1, path.size() - 2);
      const bool erase = !path.empty() && path.front() == '-';
      if (erase) path.remove_prefix(1);
      const std::size_t slash = path.find('\\');
      if (canonical_root(path.substr(0, slash)) != root) return std::nullopt;
      const std::string_view below =
          slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
      if (erase) {
        const auto parts = key_parts(below);
        if (parts.empty()) return std::nullopt;
        std::string parent_path;
        for (std::size_t k = 0; k + 1 < parts.size(); ++k) parent_path += parts[k] + "\\";
        if (RegNode* parent = tree.top.find(parent_path, false))
          std::erase_if(parent->children,
                        [&](const RegNode& c) { return equals_ignore_case(c.name, parts.back()); });
        current = nullptr;
        continue;
      }
      current = tree.top.find(below, true);
      continue;
    }
    if (current == nullptr) return std::nullopt;
    // Binary data may go on over several lines, each but the last ending in "\".
    while (line.back() == '\\' && i + 1 < lines.size() &&
           line.find("=hex") != std::string::npos) {
      line.pop_back();
      line += skip_blanks(lines[++i]);
    }
    std::string name;
    std::string_view rest;
    if (line.front() == '@') {
      rest = std::string_view(line).substr(1);
    } else {
      auto n = read_quoted(line, &rest);
      if (!n) return std::nullopt;
      name = *n;
    }
    rest = skip_blanks(rest);
    if (rest.empty() || rest.front() != '=') return std::nullopt;
    bool erase = false;
    auto value = read_data(rest.substr(1), &erase);
    if (!value) return std::nullopt;
    if (erase) {
      std::erase_if(current->values,
                    [&](const auto& nv) { return equals_ignore_case(nv.first, name); });
    } else if (RegistryValue* old = current->value(name)) {
      *old = *value;
    } else {
      current->values.emplace_back(name, *value);
    }
  }
  return tree;
}

std::optional<std::string> RegTree::serialise() const {
  std::string out = "REGEDIT4\r\n\r\n";
  bool ok = true;
  write_node(top, root, true, out, ok);
  if (!ok) return std::nullopt;
  return out;
}

RegStore::RegStore(std::string current_user_file, std::string local_machine_file)
    : current_user_file_(std::move(current_user_file)),
      local_machine_file_(std::move(local_machine_file)) {}

std::string RegStore::file_of(const std::string& root) const {
  const std::string r = canonical_root(root);
  if (r.empty()) return {};
  if (r == "HKEY_LOCAL_MACHINE") return local_machine_file_;
  if (r == "HKEY_CURRENT_USER") return current_user_file_;
  const fs::path folder = fs::path(current_user_file_).parent_path();
  return (folder / (r + ".reg")).string();
}

std::optional<RegTree> RegStore::load(const std::string& root) const {
  const std::string r = canonical_root(root);
  if (r.empty()) return std::nullopt;
  const std::string file = file_of(r);
  ReadError why{};
  const auto bytes = read_file(file, &why);
  if (!bytes) {
    if (why != ReadError::Missing) return std::nullopt;
    RegTree empty;
    empty.root = r;
    return empty;
  }
  return RegTree::parse(from_cp1252(*bytes), r);
}

std::string RegStore::set_aside(const std::string& file) const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
  for (int n = 0; n < 100; ++n) {
    const std::string aside =
        file + "." + stamp + (n ? "-" + std::to_string(n) : std::string()) + ".malmes";
    std::error_code ec;
    if (fs::exists(fs::symlink_status(aside, ec))) continue;
    fs::rename(file, aside, ec);
    return ec ? std::string() : aside;
  }
  return {};
}

bool RegStore::write_value(const std::string& root, const std::string& key,
                           const std::string& name, const RegistryValue& value) {
  const std::string r = canonical_root(root);
  // The machine-wide store belongs to the installation.
  if (r.empty() || r == "HKEY_LOCAL_MACHINE") return false;
  // A line end in a name would start a line of its own in the file, which no later read takes.
  if (has_control(key) || has_control(name)) return false;
  auto tree = load(r);
  if (!tree) {
    const std::string file = file_of(r);
    const std::string aside = set_aside(file);
    if (aside.empty()) return false;
    if (on_set_aside) on_set_aside(file, aside);
    tree = RegTree{};
    tree->root = r;
  }
  RegNode* node = tree->top.find(key, true);
  if (RegistryValue* old = node->value(name))
    *old = value;
  else
    node->values.emplace_back(name, value);
  const auto text = tree->serialise();
  if (!text) return false;
  const auto bytes = to_cp1252(*text);
  if (!bytes) return false;
  return write_atomically(file_of(r), *bytes);
}

std::optional<RegistryValue> RegStore::read_value(const std::string& root, const std::string& key,
                                                  const std::string& name) {
  auto tree = load(root);
  if (!tree) return std::nullopt;
  RegNode* node = tree->top.find(key, false);
  if (node == nullptr) return std::nullopt;
  if (RegistryValue* v = node->value(name)) return *v;
  return std::nullopt;
}

std::optional<std::vector<std::string>> RegStore::subkeys(const std::string& root,
                                                          const std::string& key) {
  auto tree = load(root);
  if (!tree) return std::nullopt;
  RegNode* node = tree->top.find(key, false);
  if (node == nullptr) return std::nullopt;
  std::vector<std::string> names;
  for (const RegNode& c : node->children) names.push_back(c.name);
  std::stable_sort(names.begin(), names.end(),
                   [](const std::string& a, const std::string& b) { return upper(a) < upper(b); });
  return names;
}

bool RegStore::key_exists(const std::string& root, const std::string& key) {
  auto tree = load(root);
  return tree && tree->top.find(key, false) != nullptr;
}

}  // namespace padix::platform
