#include "run/devices.h"

#include "common/swallowed.h"

namespace padix::run {

void Dispositius::registra(const std::string& model, std::unique_ptr<Dispositiu> driver) {
  drivers_[model] = std::move(driver);
}

Dispositiu* Dispositius::driver(const std::string& model) const {
  auto it = drivers_.find(model);
  return it == drivers_.end() ? nullptr : it->second.get();
}

bool inicia_dispositiu(Dispositius& d, const std::string& model, i16 port,
                       std::int32_t retard_port) {
  Dispositiu* drv = d.driver(model);
  if (!drv) return false;
  try {
    return drv->inicia(port, retard_port);
  } catch (...) {
    // A library that cannot be used behaves as a missing device.
    report_swallowed(model);
    return false;
  }
}

void tanca_dispositiu(Dispositius& d, const std::string& model) {
  if (Dispositiu* drv = d.driver(model)) {
    try {
      drv->finalitza();
    } catch (...) {
      report_swallowed(model);
    }
  }
}

std::optional<i16> consulta_port(Dispositius& d, const std::string& model, i16 configured_port) {
  if (model == "ZETA") {
    Dispositiu* drv = d.driver(model);
    return drv ? static_cast<i16>(drv->port_tauleta()) : i16{0};
  }
  if (model == "NOVA") {
    // Searched for: the port where it answered.
    Dispositiu* drv = d.driver(model);
    const std::int32_t found = drv ? drv->port_tauleta() : 0;
    return found >= 3 && found <= 6 ? static_cast<i16>(found) : configured_port;
  }
  if (model == "GENIUS") return configured_port;
  if (model == "TRUSTMASTER" || model == "DANCEPAD" || model == "MARCAM") return i16{7};
  return std::nullopt;
}

}  // namespace padix::run
