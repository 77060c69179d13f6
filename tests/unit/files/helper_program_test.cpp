// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Helper programs are looked for with the installation's libraries first, then beside the
// program (the build tree).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/installation.h"

namespace padix {
namespace {

namespace fs = std::filesystem;

TEST(HelperProgram, InstalledWithTheLibrariesElseBesideTheProgram) {
  const std::string here = platform::executable_folder();
  ASSERT_FALSE(here.empty());
  const std::string name = "padix-helper-test-" + std::to_string(getpid());
  EXPECT_EQ(platform::helper_program(name), here + "/" + name) << "the build tree's place";

  // Where an installation puts it, relative to this program's folder.
  const fs::path installed = fs::path(here) / PADIX_BIN_TO_LIB / name;
  const bool made_folder = !fs::exists(installed.parent_path());
  fs::create_directories(installed.parent_path());
  std::ofstream(installed) << "#!/bin/sh\n";
  EXPECT_EQ(platform::helper_program(name), here + "/" + name) << "not executable: not taken";
  fs::permissions(installed, fs::perms::owner_all);
  EXPECT_EQ(fs::path(platform::helper_program(name)).lexically_normal(), installed.lexically_normal());
  fs::remove(installed);
  if (made_folder) fs::remove(installed.parent_path());
}

}  // namespace
}  // namespace padix
