// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "run/driver_table.h"

#include "run/drivers/builtin.h"

namespace padix::run {

const std::vector<DriverModel*>& drivers_integrats() {
  static const std::vector<DriverModel*> table = {
      &drivers::driver_zeta(),     &drivers::driver_nova(),        &drivers::driver_genius(),
      &drivers::driver_dancepad(), &drivers::driver_trustmaster(), &drivers::driver_marcam(),
  };
  return table;
}

DriverModel* driver_integrat(const std::string& model) {
  for (DriverModel* d : drivers_integrats())
    if (model == d->model()) return d;
  return nullptr;
}

}  // namespace padix::run
