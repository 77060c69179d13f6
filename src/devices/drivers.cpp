#include "devices/drivers.h"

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
  return nova_.inicialitza(port_path_(port));
}

}  // namespace padix::devices
