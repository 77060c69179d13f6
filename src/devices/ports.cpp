// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "devices/ports.h"

#include "common/text.h"
#include "devices/serial_tablet.h"

namespace padix::devices {

std::string cami_port_serie(platform::ProfileFiles& profiles, const std::string& ini_path,
                            int port_code) {
  if (port_code < 3 || port_code > 6) return {};
  const int n = port_code - 2;
  const std::string key = "COM" + std::to_string(n);
  const std::string named = trim(profiles.read_string(ini_path, "Ports", key, "", 260));
  if (!named.empty()) return named;
  return "/dev/ttyS" + std::to_string(n - 1);
}

std::string identificacio_nova(platform::ProfileFiles& profiles, const std::string& ini_path) {
  // Kept as written: the comparison is exact, case included.
  const std::string id = trim(profiles.read_string(ini_path, "NOVA", "Identificacio", "", 64));
  return id.empty() ? kIdentificacioNova : id;
}

}  // namespace padix::devices
