// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// "NOVA": the serial touch tablet. Its receiver hands packets to the poller (Poller::paquet_nova)
// in template units; the sampler only forgets a position no packet renewed.
#include "run/devices.h"
#include "run/drivers/builtin.h"
#include "run/drivers/readings.h"
#include "run/poller.h"

namespace padix::run::drivers {

namespace {

class Nova final : public DriverModel {
 public:
  const char* model() const override { return "NOVA"; }
  Entrada entrada() const override { return Entrada::Serie; }
  Lectura llegeix(Dispositiu&, Poller& p) override { return pressed_if_product(p.posicio_nova); }
  bool mostreja(Dispositiu&, Poller& p) override {
    // Cleared only after a whole sampler period without packets: with both timers at the same
    // interval a clear just before every poller tick would hide a tablet that keeps streaming.
    if (!p.nova_fresca) p.posicio_nova = {};
    p.nova_fresca = false;
    return true;
  }
  // Searched for: the port where it answered.
  i16 port(Dispositiu* d, i16 configured) const override {
    const std::int32_t found = d ? d->port_tauleta() : 0;
    return found >= 3 && found <= 6 ? static_cast<i16>(found) : configured;
  }
  std::string lloc(i16 port, const std::string& path) const override {
    if (port_com(port)) return en_idioma("el port sèrie ", "el puerto serie ") + nom_com(port, path);
    return en_idioma("tots els ports sèrie", "todos los puertos serie");
  }
  std::string que_comprovar() const override {
    return en_idioma("Comproveu el cable sèrie i que la tauleta és encesa; el dispositiu de cada port es canvia a la secció Ports de PADIX.INI.",
                "Compruebe el cable serie y que la tableta está encendida; el dispositivo de cada puerto se cambia en la sección Ports de PADIX.INI.");
  }
  ConfigAuto configuracio() const override { return ConfigAuto::Tauletes; }
  Aspecte aspecte() const override { return {"tauletanova.gif", 0x9CEFEF, {}}; }
};

}  // namespace

DriverModel& driver_nova() {
  static Nova d;
  return d;
}

}  // namespace padix::run::drivers
