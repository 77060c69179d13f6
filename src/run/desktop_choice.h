// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Which desktop backend the program drives: PADIX.INI's [Padix] "Escriptori" (Auto, X11 or
// Wayland), and for Auto the session's environment.
#include <string>

#include "platform/profile.h"

namespace padix::run {

enum class Escriptori { X11, Wayland };

// The setting as written, upper case; "AUTO" when absent.
std::string llegeix_escriptori(platform::ProfileFiles& profiles, const std::string& ini_path);

// "X11" and "WAYLAND" choose; anything else is Auto: Wayland when WAYLAND_DISPLAY names a
// display (even when DISPLAY is set too, for Xwayland), else X11.
Escriptori tria_escriptori(const std::string& setting, const char* wayland_display);

}  // namespace padix::run
