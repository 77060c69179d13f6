// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "run/device_driver.h"

#include "i18n/messages.h"
#include "run/devices.h"

namespace padix::run {

bool DriverModel::obre(Dispositiu& d, i16 port, std::int32_t retard_port) {
  return d.inicia(port, retard_port);
}

void DriverModel::tanca(Dispositiu& d) { d.finalitza(); }

std::string DriverModel::titol_absent() const { return missatge(Msg::TabletNotFound); }

}  // namespace padix::run
