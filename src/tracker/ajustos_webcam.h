// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The camera settings of section "WEBCAM" of PADIX.INI, shared by the program, the tracker
// library and the tracker program:
//   Camera  the picture source: a camera number ("0", the default: the first camera), a device
//           ("/dev/video2"), a video file, or a GStreamer / OpenCV capture string
//   Color   the marker's colour as "R,G,B" (default "255,0,0", a red marker)
#include <optional>
#include <string>

#include "platform/profile.h"

namespace padix::tracker {

struct Color {
  int r = 255, g = 0, b = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

struct AjustosCamera {
  std::string camera = "0";
  Color color;
};

// "R,G,B", blanks allowed around the numbers, each 0..255; nullopt for anything else.
std::optional<Color> llegeix_color(const std::string& text);
std::string escriu_color(const Color& c);

// The settings as stored; absent or unreadable values give the defaults.
AjustosCamera llegeix_ajustos(platform::ProfileFiles& profiles, const std::string& ini);
bool desa_color(platform::ProfileFiles& profiles, const std::string& ini, const Color& c);

// PADIX.INI of the user's Padix folder, found the way the program finds it: beside the running
// program when it is there and writable, else in $XDG_CONFIG_HOME/padix (~/.config/padix).
// Nothing is created.
std::string fitxer_padix_ini();

}  // namespace padix::tracker
