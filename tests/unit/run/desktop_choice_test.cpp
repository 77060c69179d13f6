// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Which desktop backend a start chooses: PADIX.INI's Escriptori over the environment.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "files/profile_files.h"
#include "run/desktop_choice.h"

namespace padix::run {
namespace {

TEST(DesktopChoice, SettingOverridesTheEnvironment) {
  struct Case {
    const char* setting;
    const char* wayland_display;
    Escriptori expected;
  };
  const Case cases[] = {
      {"AUTO", "wayland-0", Escriptori::Wayland},  // even with DISPLAY set for Xwayland
      {"AUTO", nullptr, Escriptori::X11},
      {"AUTO", "", Escriptori::X11},
      {"X11", "wayland-0", Escriptori::X11},
      {" wayland ", nullptr, Escriptori::Wayland},
      {"Wayland", "wayland-1", Escriptori::Wayland},
      {"Gnome", "wayland-0", Escriptori::Wayland},  // unknown values are Auto
      {"", nullptr, Escriptori::X11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.setting) + " / " + (c.wayland_display ? c.wayland_display : "(unset)"));
    EXPECT_EQ(tria_escriptori(c.setting, c.wayland_display), c.expected);
  }
}

TEST(DesktopChoice, ReadFromPadixSectionOfTheIniFile) {
  char tmpl[] = "/tmp/padix-desktop-XXXXXX";
  const std::string dir = ::mkdtemp(tmpl);
  const std::string ini = dir + "/PADIX.INI";
  platform::IniProfileFiles profiles;
  EXPECT_EQ(llegeix_escriptori(profiles, ini), "AUTO");  // no file
  std::ofstream(ini) << "[Altres]\r\nEscriptori=X11\r\n[padix]\r\nIdioma=CATALA\r\n escriptori = Wayland \r\n";
  EXPECT_EQ(llegeix_escriptori(profiles, ini), "WAYLAND");
  std::ofstream(ini) << "[Padix]\r\nEscriptori=\r\n";
  EXPECT_EQ(llegeix_escriptori(profiles, ini), "AUTO");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace padix::run
