// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "run/folders.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/installation.h"

namespace padix::run {

namespace fs = std::filesystem;

namespace {

bool is_dir(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

bool is_file(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

}  // namespace

std::string carpeta_executable() {
  const std::string here = platform::executable_folder();
  if (!here.empty()) return here;
  std::error_code ec;
  return fs::current_path(ec).string();
}

std::string carpeta_instal_lacio(const std::string& exe_folder) {
  const fs::path installed = platform::installed_data_folder(exe_folder);
  if (is_file(installed / "PADIX.INI")) return fs::weakly_canonical(installed).string();
#ifdef PADIX_DATA_SOURCE_DIR
  if (is_dir(PADIX_DATA_SOURCE_DIR)) return PADIX_DATA_SOURCE_DIR;
#endif
  return installed.lexically_normal().string();
}

std::string carpeta_padix(const std::string& exe_folder, const std::string& install_folder) {
  // A portable copy keeps its settings beside the program.
  if (is_file(fs::path(exe_folder) / "PADIX.INI") && access(exe_folder.c_str(), W_OK) == 0)
    return exe_folder;

  fs::path base = env("XDG_CONFIG_HOME");
  if (base.empty() || !base.is_absolute()) {
    const std::string home = env("HOME");
    if (home.empty()) return {};
    base = fs::path(home) / ".config";
  }
  const fs::path folder = base / "padix";
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (!is_dir(folder)) return {};

  // Seed with the defaults, never over what the user already has.
  for (const auto& entry : fs::directory_iterator(install_folder, ec)) {
    std::error_code fe;
    if (!entry.is_regular_file(fe)) continue;
    const fs::path dest = folder / entry.path().filename();
    if (fs::exists(dest, fe)) continue;
    fs::copy_file(entry.path(), dest, fs::copy_options::skip_existing, fe);
  }
  return folder.string();
}

std::string fitxer_instal_lacio(const std::string& padix_folder, const std::string& install_folder,
                                const std::string& relative) {
  std::error_code ec;
  const fs::path own = fs::path(padix_folder) / relative;
  if (fs::exists(own, ec)) return own.string();
  const fs::path shared = fs::path(install_folder) / relative;
  if (fs::exists(shared, ec)) return shared.string();
  return own.string();
}

std::string carpeta_manual(const std::string& install_folder) {
  const fs::path installed = fs::path(install_folder) / "manual";
  if (is_file(installed / "index.html")) return installed.string();
#ifdef PADIX_SOURCE_MANUAL_DIR
  if (is_dir(PADIX_SOURCE_MANUAL_DIR)) return PADIX_SOURCE_MANUAL_DIR;
#endif
  return installed.string();
}

}  // namespace padix::run
