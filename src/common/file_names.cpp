// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "common/file_names.h"

namespace padix {

bool is_absolute_name(const std::string& name) {
  return (name.size() >= 2 && name[1] == ':') || (!name.empty() && name[0] == '/');
}

std::string file_part(const std::string& name) {
  const auto p = name.find_last_of("\\/");
  return p == std::string::npos ? name : name.substr(p + 1);
}

std::string folder_part(const std::string& name) {
  const auto p = name.find_last_of("\\/");
  return p == std::string::npos ? std::string() : name.substr(0, p);
}

std::string join_name(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  const char last = folder.back();
  if (last == '/' || last == '\\') return folder + name;
  return folder + "/" + name;
}

}  // namespace padix
