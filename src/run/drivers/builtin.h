// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The drivers of the models this build knows; each lives in its own file. Only the driver
// table (run/driver_table.cpp) lists them.
#include <string>

#include "run/device_driver.h"

namespace padix::run::drivers {

DriverModel& driver_zeta();
DriverModel& driver_nova();
DriverModel& driver_genius();
DriverModel& driver_dancepad();
DriverModel& driver_trustmaster();
DriverModel& driver_marcam();

// What to check for either touch tablet that was not found.
std::string comprova_tauleta();

}  // namespace padix::run::drivers
