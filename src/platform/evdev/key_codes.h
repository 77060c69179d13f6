// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The kernel's key codes (KEY_F9...) of the program's keys: what a switch interface sends and
// what a virtual keyboard writes.
#include <optional>

#include "platform/keys_windows.h"

namespace padix::platform::evdev {

// The code of a key of the key list; modifiers are the left-hand ones.
int kernel_key_code(Key k);

// The code of a key of the key list or of a letter, digit or space where a US keyboard has
// them; nullopt for characters no single key gives.
std::optional<int> evdev_key_code(const KeyStroke& key);

}  // namespace padix::platform::evdev
