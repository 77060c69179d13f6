// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "devices/drivers.h"

#include <utility>
#include <vector>

#include "i18n/device_texts.h"

namespace padix::devices {

bool DriverZeta::inicia(i16 port, std::int32_t retard_port) {
  lib_.test_tauleta(port, retard_port);
  found_ = lib_.test_tauleta(port, retard_port) != 0;
  return found_;
}

std::int32_t DriverZeta::llegeix_tauleta(std::int32_t& x, std::int32_t& y) {
  x = y = 0;
  return lib_.llegeix_tauleta(x, y);
}

bool DriverGenius::inicia(i16 port, std::int32_t) {
  // Automatic (0) is never found here: "Configuració automàtica" looks for the port.
  if (port <= 0) return false;
  return lib_.inicia_tabla(static_cast<std::int16_t>(port - 2)) == 0;
}

std::int32_t DriverGenius::lee_tabla(std::int32_t& x, std::int32_t& y) {
  x = y = 0;
  return lib_.lee_tabla(x, y);
}

bool DriverNova::inicia(i16 port, std::int32_t retard_port) {
  nova_.retard_port = retard_port;
  found_port_ = 0;
  if (port >= 3 && port <= 6) {
    if (!nova_.inicialitza(port_path_(port))) return false;
    found_port_ = port;
    return true;
  }
  std::vector<std::pair<i16, std::string>> candidates;
  for (i16 code = 3; code <= 6; ++code) candidates.emplace_back(code, port_path_(code));
  for (const char* kind : {"/dev/ttyUSB", "/dev/ttyACM"})
    for (int n = 0; n < 4; ++n) candidates.emplace_back(i16{0}, kind + std::to_string(n));
  std::string tried;
  for (const auto& [code, path] : candidates) {
    if (path.empty()) continue;
    // Quiet: a port with nothing behind it is no news while the others are tried.
    if (nova_.inicialitza(path, true)) {
      found_port_ = code;
      return true;
    }
    if (nova_.obert()) tried += (tried.empty() ? "" : ", ") + path;
    nova_.tanca();
  }
  nova_.motiu = text_nova_no_trobada(tried.empty() ? "-" : tried);
  return false;
}

}  // namespace padix::devices
