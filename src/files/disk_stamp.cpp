// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "files/disk_stamp.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "i18n/save_texts.h"
#include "platform/file_io.h"

namespace padix {

namespace fs = std::filesystem;

namespace {

// FNV-1a, 64 bits: enough to tell two versions of one file apart.
std::uint64_t fnv1a(std::string_view bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

std::int64_t mtime_of(const std::string& path) {
  std::error_code ec;
  const auto t = fs::last_write_time(path, ec);
  if (ec) return 0;
  return static_cast<std::int64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count());
}

std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

// XDG_DOCUMENTS_DIR as user-dirs.dirs writes it: XDG_DOCUMENTS_DIR="$HOME/Documents".
std::string documents_from_user_dirs(const std::string& home) {
  std::string config = env("XDG_CONFIG_HOME");
  if (config.empty()) config = home + "/.config";
  std::ifstream in(config + "/user-dirs.dirs");
  std::string line;
  const std::string key = "XDG_DOCUMENTS_DIR=";
  while (std::getline(in, line)) {
    if (line.rfind(key, 0) != 0) continue;
    std::string v = line.substr(key.size());
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (v.rfind("$HOME", 0) == 0) v = home + v.substr(5);
    // The user's home itself means "no documents folder".
    if (!v.empty() && v.front() == '/' && fs::path(v) != fs::path(home)) return v;
  }
  return {};
}

}  // namespace

DiskStamp stamp_of(const std::string& local_path, std::string_view bytes) {
  return {local_path, bytes.size(), mtime_of(local_path), fnv1a(bytes)};
}

bool changed_on_disk(const DiskStamp& stamp) {
  std::error_code ec;
  if (!fs::exists(stamp.path, ec)) return false;
  const auto size = fs::file_size(stamp.path, ec);
  if (!ec && size == stamp.size && mtime_of(stamp.path) == stamp.mtime_ns) return false;
  platform::ReadError why{};
  const auto bytes = platform::read_file(stamp.path, &why, std::uintmax_t{1} << 30);
  if (!bytes) return true;
  return bytes->size() != stamp.size || fnv1a(*bytes) != stamp.hash;
}

bool read_only_file(const std::string& local_path) {
  std::error_code ec;
  const auto st = fs::status(local_path, ec);
  if (ec || !fs::exists(st)) return false;
  constexpr auto any_write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  // Write permission off for everyone (which even root keeps to), or not ours to write.
  return (st.permissions() & any_write) == fs::perms::none || ::access(local_path.c_str(), W_OK) != 0;
}

std::string carpeta_plantilles_usuari() {
  const std::string home = env("HOME");
  std::string docs = env("XDG_DOCUMENTS_DIR");
  if (docs.empty() && !home.empty()) docs = documents_from_user_dirs(home);
  if (docs.empty() && !home.empty()) docs = home + "/Documents";
  if (docs.empty()) return {};
  const std::string folder = docs + "/" + nom_carpeta_plantilles();
  std::error_code ec;
  fs::create_directories(folder, ec);
  return fs::is_directory(folder, ec) ? folder : std::string();
}

}  // namespace padix
