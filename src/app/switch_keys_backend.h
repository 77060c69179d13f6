// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The switch keys' source for the settings: the switch interface's own input device when one
// is named and can be opened, else a key grab on the X server.
#include <memory>

#include "access/settings.h"
#include "platform/switch_keys.h"

namespace padix::app {

std::unique_ptr<platform::SwitchKeys> switch_keys_backend(const access::Settings& s);

}  // namespace padix::app
