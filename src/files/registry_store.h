// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The registry kept as REGEDIT4 .reg text files, one per root, Windows-1252 on disk.
// HKEY_CURRENT_USER (and HKEY_USERS, HKEY_CURRENT_CONFIG beside it) live in the user's Padix
// folder; HKEY_LOCAL_MACHINE is the installation's file, written at install time and only read
// here. Every operation reads the file afresh; a write goes to a temporary file that is then
// renamed over the old one, so a failed write leaves the store as it was.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry.h"

namespace padix::platform {

// One key of a root: its values in the order written, its subkeys.
struct RegNode {
  std::string name;
  std::vector<std::pair<std::string, RegistryValue>> values;
  std::vector<RegNode> children;

  // The subkey of that name (without regard to case); created when asked to.
  RegNode* child(std::string_view child_name, bool create);
  // The key at a backslash-separated path below this one.
  RegNode* find(std::string_view path, bool create);
  RegistryValue* value(std::string_view value_name);
};

// The keys of one root as a .reg file holds them.
struct RegTree {
  std::string root;  // "HKEY_CURRENT_USER"
  RegNode top;

  // Parses the text of a .reg file (UTF-8 already); nullopt when a line is not understood or
  // names another root, so a write never drops what it could not read.
  static std::optional<RegTree> parse(std::string_view text, const std::string& root);
  // The .reg text (UTF-8; CR LF line ends). nullopt when a text cannot be held in
  // Windows-1252.
  std::optional<std::string> serialise() const;
};

// The four root names, in upper case; empty for anything else.
std::string canonical_root(std::string_view root);

class RegStore : public Registry {
 public:
  // current_user_file: ".../padix/registry/HKEY_CURRENT_USER.reg"; the other per-user roots
  // sit beside it. local_machine_file: the installation's HKEY_LOCAL_MACHINE.reg.
  RegStore(std::string current_user_file, std::string local_machine_file);

  bool write_value(const std::string& root, const std::string& key, const std::string& name,
                   const RegistryValue& value) override;
  std::optional<RegistryValue> read_value(const std::string& root, const std::string& key,
                                          const std::string& name) override;
  std::optional<std::vector<std::string>> subkeys(const std::string& root,
                                                  const std::string& key) override;
  bool key_exists(const std::string& root, const std::string& key) override;

  // The file that holds a root; empty for an unknown root.
  std::string file_of(const std::string& root) const;

  // A write that finds its file unreadable sets it aside (renamed with the date and time) and
  // starts a new one, so one bad file never blocks every later write; this hears of it.
  std::function<void(const std::string& file, const std::string& set_aside)> on_set_aside;

 private:
  std::optional<RegTree> load(const std::string& root) const;
  // The file renamed aside; its new name, or empty when it could not be moved.
  std::string set_aside(const std::string& file) const;
  std::string current_user_file_;
  std::string local_machine_file_;
};

}  // namespace padix::platform
