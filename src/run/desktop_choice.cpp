// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "run/desktop_choice.h"

#include "common/text.h"
#include "run/config.h"

namespace padix::run {

std::string llegeix_escriptori(platform::ProfileFiles& profiles, const std::string& ini_path) {
  const std::string v = upper(trim(profiles.read_string(ini_path, kSection, "Escriptori", "Auto", 64)));
  return v.empty() ? "AUTO" : v;
}

Escriptori tria_escriptori(const std::string& setting, const char* wayland_display) {
  const std::string s = upper(trim(setting));
  if (s == "X11") return Escriptori::X11;
  if (s == "WAYLAND") return Escriptori::Wayland;
  return wayland_display && *wayland_display ? Escriptori::Wayland : Escriptori::X11;
}

}  // namespace padix::run
