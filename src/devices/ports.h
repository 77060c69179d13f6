// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Where the port codes lead on Linux, and the tablet settings of PADIX.INI outside "Padix".
#include <string>

#include "platform/profile.h"

namespace padix::devices {

// COMn (port codes 3..6) is /dev/ttyS(n-1) unless section "Ports" names another device
// ("COM1=/dev/ttyUSB0"); any other code has no serial device (empty).
std::string cami_port_serie(platform::ProfileFiles& profiles, const std::string& ini_path,
                            int port_code);

// Section "NOVA", key "Identificacio": the text the tablet's "@I" reply must contain.
std::string identificacio_nova(platform::ProfileFiles& profiles, const std::string& ini_path);

}  // namespace padix::devices
