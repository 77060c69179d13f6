// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "common/path_resolver.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "common/text.h"

namespace padix {

namespace fs = std::filesystem;

void PathResolver::set_drive(char letter, const std::string& folder) {
  drives_[static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))] = folder;
}

std::string PathResolver::resolve(const std::string& name) const {
  std::string rest = name;
  std::string base;
  if (rest.size() >= 2 && rest[1] == ':') {
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(rest[0])));
    const auto it = drives_.find(letter);
    base = it == drives_.end() ? "/" : it->second;
    rest = rest.substr(2);
  } else if (!rest.empty() && (rest[0] == '/' || rest[0] == '\\')) {
    base = "/";
  }
  for (char& c : rest)
    if (c == '\\') c = '/';

  fs::path current = base.empty() ? fs::path() : fs::path(base);
  bool matching = true;
  for (const std::string& part : split(rest, '/')) {
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      current /= part;
      continue;
    }
    fs::path exact = current / part;
    std::error_code ec;
    if (!matching || fs::exists(exact, ec)) {
      current = exact;
      continue;
    }
    // No exact match: look for the one entry of the folder that differs only in case.
    bool found = false;
    const fs::path dir = current.empty() ? fs::path(".") : current;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string entry = it->path().filename().string();
      if (equals_ignore_case(entry, part)) {
        current /= entry;
        found = true;
        break;
      }
    }
    if (!found) {
      matching = false;
      current = exact;
    }
  }
  return current.string();
}

std::string PathResolver::working_folder() const {
  std::error_code ec;
  return fs::current_path(ec).string();
}

bool PathResolver::set_working_folder(const std::string& folder) const {
  if (folder.empty()) return false;
  std::error_code ec;
  fs::current_path(resolve(folder), ec);
  return !ec;
}

}  // namespace padix
