// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "tracker/ajustos_webcam.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "common/text.h"
#include "platform/installation.h"
#include "tracker/calibratge.h"

namespace padix::tracker {

namespace fs = std::filesystem;

std::optional<Color> llegeix_color(const std::string& text) {
  int parts[3];
  std::size_t at = 0;
  for (int k = 0; k < 3; ++k) {
    const std::size_t end = k < 2 ? text.find(',', at) : text.size();
    if (end == std::string::npos) return std::nullopt;
    const std::string part = trim(text.substr(at, end - at));
    if (part.empty() || part.size() > 3) return std::nullopt;
    int v = 0;
    for (char ch : part) {
      if (ch < '0' || ch > '9') return std::nullopt;
      v = v * 10 + (ch - '0');
    }
    if (v > 255) return std::nullopt;
    parts[k] = v;
    at = end + 1;
  }
  return Color{parts[0], parts[1], parts[2]};
}

std::string escriu_color(const Color& c) {
  std::ostringstream out;
  out << c.r << ',' << c.g << ',' << c.b;
  return out.str();
}

AjustosCamera llegeix_ajustos(platform::ProfileFiles& profiles, const std::string& ini) {
  AjustosCamera a;
  const std::string camera = trim(profiles.read_string(ini, kSeccio, "Camera", "", 512));
  if (!camera.empty()) a.camera = camera;
  if (const auto c = llegeix_color(profiles.read_string(ini, kSeccio, "Color", "", 512)))
    a.color = *c;
  return a;
}

bool desa_color(platform::ProfileFiles& profiles, const std::string& ini, const Color& c) {
  return profiles.write_string(ini, kSeccio, "Color", escriu_color(c));
}

std::string fitxer_padix_ini() {
  std::error_code ec;
  const std::string here = platform::executable_folder();
  if (!here.empty()) {
    const fs::path beside = fs::path(here) / "PADIX.INI";
    if (fs::is_regular_file(beside, ec) && ::access(here.c_str(), W_OK) == 0) return beside.string();
  }
  fs::path base;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME")) base = xdg;
  if (base.empty() || !base.is_absolute()) {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return {};
    base = fs::path(home) / ".config";
  }
  return (base / "padix" / "PADIX.INI").string();
}

}  // namespace padix::tracker
