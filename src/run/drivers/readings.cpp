// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "run/drivers/readings.h"

#include "run/config.h"

namespace padix::run::drivers {

std::string nom_com(i16 port, const std::string& path) {
  return nom_port(port) + (path.empty() ? "" : " (" + path + ")");
}

}  // namespace padix::run::drivers
