// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "platform/installation.h"

#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace padix::platform {

namespace fs = std::filesystem;

std::string executable_folder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || !exe.has_parent_path()) return {};
  return exe.parent_path().string();
}

// Set by the build from cmake/install_layout.cmake; these are its values for the usual layout.
#ifndef PADIX_BIN_TO_LIB
#define PADIX_BIN_TO_LIB "../lib/padix"
#endif
#ifndef PADIX_BIN_TO_DATA
#define PADIX_BIN_TO_DATA "../share/padix"
#endif

std::vector<std::string> library_candidates(const std::string& name) {
  if (name.find('/') != std::string::npos) return {name};
  std::vector<std::string> out;
  const std::string here = executable_folder();
  if (!here.empty()) {
    out.push_back(here + "/" PADIX_BIN_TO_LIB "/" + name);
    out.push_back(here + "/../lib/" + name);
    out.push_back(here + "/" + name);
  }
  out.push_back(name);
  return out;
}

std::string helper_program(const std::string& name) {
  const std::string here = executable_folder();
  if (here.empty()) return {};
  const std::string installed = here + "/" PADIX_BIN_TO_LIB "/" + name;
  if (::access(installed.c_str(), X_OK) == 0) return installed;
  return here + "/" + name;
}

std::string installed_data_folder(const std::string& exe_folder) {
  return exe_folder + "/" PADIX_BIN_TO_DATA;
}

}  // namespace padix::platform
