// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// "ZETA": the touch tablet, through the tablet library. Its readings are template units already.
#include "run/config.h"
#include "run/devices.h"
#include "run/drivers/builtin.h"
#include "run/drivers/readings.h"

namespace padix::run::drivers {

namespace {

class Zeta final : public DriverModel {
 public:
  const char* model() const override { return "ZETA"; }
  Entrada entrada() const override { return Entrada::Tactil; }
  Lectura llegeix(Dispositiu& d, Poller&) override {
    std::int32_t x = 0, y = 0;
    const std::int32_t r = d.llegeix_tauleta(x, y);
    return {clamp_i16(r), {clamp_i16(x), clamp_i16(y)}};
  }
  i16 port(Dispositiu* d, i16) const override { return d ? static_cast<i16>(d->port_tauleta()) : i16{0}; }
  std::string lloc(i16 port, const std::string& path) const override {
    if (port_com(port))
      return en_idioma("el dispositiu d'entrada del port ", "el dispositivo de entrada del puerto ") +
             nom_com(port, path);
    if (port == 1 || port == 2)
      return en_idioma("el port paral·lel ", "el puerto paralelo ") + nom_port(port) +
             en_idioma(", que aquest sistema no fa servir", ", que este sistema no usa");
    return en_idioma("la primera tauleta tàctil de /dev/input", "la primera tableta táctil de /dev/input");
  }
  std::string que_comprovar() const override { return comprova_tauleta(); }
  ConfigAuto configuracio() const override { return ConfigAuto::Tauletes; }
  Aspecte aspecte() const override { return {"tauletazeta.gif", 0xEFEF9C, {}}; }
  // The tablet library cannot answer faster.
  int interval_minim() const override { return 50; }
};

}  // namespace

std::string comprova_tauleta() {
  return en_idioma("Comproveu que la tauleta és connectada i encesa, i que Model i Port de PADIX.INI són els seus.",
              "Compruebe que la tableta está conectada y encendida, y que Model y Port de PADIX.INI son los suyos.");
}

DriverModel& driver_zeta() {
  static Zeta d;
  return d;
}

}  // namespace padix::run::drivers
