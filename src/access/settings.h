// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// How the pupil presses an area in run mode: PADIX.INI section "Acces".
#include <cstdint>
#include <string>

#include "platform/profile.h"

namespace padix::access {

inline constexpr const char* kSection = "Acces";

enum class Method { Click, Dwell, Scan };
enum class Grouping { Linear, Rows, Point };

struct Settings {
  Method method = Method::Click;
  int dwell_ms = 1000;      // "Permanencia"
  int tolerance = 2;        // "Tolerancia": template units a resting pointer may wander
  int switches = 1;         // "Polsadors": 1 automatic, 2 step and choose
  int step_ms = 1200;       // "Pas"
  Grouping grouping = Grouping::Linear;
  int rounds = 3;           // "Voltes": rounds without a choice before automatic scanning pauses
  std::string switch1 = "F9", switch2 = "F10";  // "Polsador1", "Polsador2"
  int debounce_ms = 100;    // "Rebuig"
  bool speak = false;       // "Veu"
  std::uint32_t colour = 0xFF8000;  // "ColorRessalt", 0xRRGGBB
  // "DispositiuPolsadors": the switch interface's input device (a path), read with a grab;
  // empty takes the switch keys from the desktop.
  std::string switch_device;
};

// Absent or unusable values give the defaults; numbers are kept within working ranges.
Settings read_settings(platform::ProfileFiles& profiles, const std::string& ini_path);
// False when a write failed.
bool write_settings(platform::ProfileFiles& profiles, const std::string& ini_path, const Settings& s);

// "#RRGGBB" or "RRGGBB" (hex), or "R,G,B"; nullopt-like false when it is neither.
bool parse_colour(const std::string& text, std::uint32_t& colour);
std::string colour_text(std::uint32_t colour);

}  // namespace padix::access
