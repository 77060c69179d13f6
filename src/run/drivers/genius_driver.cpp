// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// "GENIUS": the graphics tablet, through its library. Raw tablet units, 0..3050 on both axes
// with y upwards, scale to the template's 0..120 with y downwards.
#include "run/devices.h"
#include "run/drivers/builtin.h"
#include "run/drivers/readings.h"
#include "run/poller.h"

namespace padix::run::drivers {

namespace {

class Genius final : public DriverModel {
 public:
  const char* model() const override { return "GENIUS"; }
  Entrada entrada() const override { return Entrada::Grafica; }
  Lectura llegeix(Dispositiu&, Poller& p) override {
    p.genius_pendent = false;
    return pressed_if_product(p.posicio_genius);
  }
  bool mostreja(Dispositiu& d, Poller& p) override {
    std::int32_t x = 0, y = 0;
    if (d.lee_tabla(x, y) > 0) {
      // 64-bit products: a wild reading must not overflow before it is clamped.
      const double gx = round_half_even(static_cast<double>(std::int64_t{x} * 120) / 3050.0);
      const double gy = 120.0 - round_half_even(static_cast<double>(std::int64_t{y} * 120) / 3050.0);
      latch(p.posicio_genius, p.genius_pendent, {clamp_template(gx), clamp_template(gy)});
    } else {
      latch(p.posicio_genius, p.genius_pendent, {});
    }
    return true;
  }
  std::string lloc(i16 port, const std::string&) const override {
    if (port_com(port))
      return en_idioma("la tauleta gràfica número ", "la tableta gráfica número ") + std::to_string(port - 2) +
             " de /dev/input";
    return en_idioma("cap port: la configuració automàtica el busca",
                "ningún puerto: la configuración automática lo busca");
  }
  std::string que_comprovar() const override { return comprova_tauleta(); }
  ConfigAuto configuracio() const override { return ConfigAuto::BuscaPort; }
  Aspecte aspecte() const override { return {"genius.gif", std::nullopt, {}}; }
};

}  // namespace

DriverModel& driver_genius() {
  static Genius d;
  return d;
}

}  // namespace padix::run::drivers
