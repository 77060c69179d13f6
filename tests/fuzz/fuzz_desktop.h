// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// What the fuzz targets that run area texts share: a main window that does nothing, and an
// empty folder, so relative file names in commands find nothing.
#include <filesystem>
#include <string>

#include "actions/app_hooks.h"

namespace padix::fuzz {

struct QuietApp : AppHooks {
  void set_tablet_busy(bool) override {}
  void close_program() override {}
  void load_template(const std::string&) override {}
};

inline std::string empty_folder(const std::string& name) {
  const auto p = std::filesystem::temp_directory_path() / name;
  std::filesystem::create_directories(p);
  return p.string();
}

}  // namespace padix::fuzz
