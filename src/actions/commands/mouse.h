// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The MOUSE command: moves, clicks, drags and releases, in screen pixels.
#include <string>

#include "actions/engine.h"

namespace padix {

// Runs the blank-separated tokens of the argument text one after the other. Positions of
// "M", "PE" and "PD" are relative to the target window's outer rectangle (frame included),
// or to the screen when there is no target.
void ordre_mouse(Engine& e, const std::string& argument);

}  // namespace padix
