// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// What start-up says when the configured device is not found: the first line for the status
// bar (message 113 for a tablet), and for the box the model, the port or device that was looked
// at, and what to check.
#include <string>

#include "common/numbers.h"
#include "run/device_driver.h"

namespace padix::run {

struct AvisAbsencia {
  std::string titol;  // one line, for the status bar
  std::string text;   // the whole message, for the box
};

// `port_path` is the device file behind a COM port (empty for other ports); `motiu` a reason
// the device layer found (no right to read a plugged-in tablet), or empty.
AvisAbsencia avis_dispositiu_absent(const std::string& model, i16 port, const std::string& port_path,
                                    const std::string& motiu);
// The same for a driver that may not be a built-in one (null: an unknown model).
AvisAbsencia avis_dispositiu_absent(const DriverModel* driver, const std::string& model, i16 port,
                                    const std::string& port_path, const std::string& motiu);

}  // namespace padix::run
