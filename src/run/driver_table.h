// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The table of model drivers, as SDL keeps its video and joystick drivers: adding a model is a
// new driver file and one entry here. Nothing else in the program compares model keywords.
#include <string>
#include <vector>

#include "run/device_driver.h"

namespace padix::run {

// The drivers of this build, in the order the messages list them.
const std::vector<DriverModel*>& drivers_integrats();
// The built-in driver of a model keyword, or null for an unknown (or empty) model.
DriverModel* driver_integrat(const std::string& model);

}  // namespace padix::run
