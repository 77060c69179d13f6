// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "run/session_log.h"

#include <sys/stat.h>

#include <cstdio>
#include <ctime>

namespace padix::run {

RegistreSessio::RegistreSessio(std::string padix_folder)
    : path_(padix_folder.empty() ? std::string() : padix_folder + "/" + kFileName) {}

bool RegistreSessio::afegeix(const std::string& text) {
  if (path_.empty()) return false;
  if (!started_) {
    started_ = true;
    struct stat st {};
    // A log grown past its size starts again; one session's messages are kept whole.
    if (::stat(path_.c_str(), &st) == 0 && st.st_size > kMaxBytes) std::remove(path_.c_str());
  }
  std::FILE* f = std::fopen(path_.c_str(), "ae");
  if (!f) return false;
  char when[32] = "";
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  if (localtime_r(&now, &tm)) std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &tm);
  std::string line = text;
  for (char& c : line)
    if (c == '\n' || c == '\r') c = ' ';
  const bool ok = std::fprintf(f, "%s %s\n", when, line.c_str()) > 0;
  return std::fclose(f) == 0 && ok;
}

}  // namespace padix::run
