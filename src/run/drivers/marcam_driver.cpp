// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// "MARCAM": the webcam tracker. The tracker gives the marker in camera pixels (640 × 480 after
// the calibration mapping), scaled here to the template's 0..120.
#include <cmath>

#include "i18n/device_texts.h"
#include "run/devices.h"
#include "run/drivers/builtin.h"
#include "run/drivers/readings.h"
#include "run/poller.h"

namespace padix::run::drivers {

namespace {

class Marcam final : public DriverModel {
 public:
  const char* model() const override { return "MARCAM"; }
  Entrada entrada() const override { return Entrada::Camera; }
  Lectura llegeix(Dispositiu&, Poller& p) override {
    const Posicio pos = p.posicio_marcam;
    return {static_cast<i16>(pos.x != 0 && pos.y != 0 ? 1 : 0), pos};
  }
  bool mostreja(Dispositiu& d, Poller& p) override {
    i16 cy = 0, cx = 0;
    if (d.obtenir_posicio(cy, cx) == 1) {
      // A mirrored camera's pictures are mirrored back at the source: readings need nothing.
      const double y = cy, x = cx;
      const double tx = std::floor(d.transforma_x(x, y) * 120.0 / 640.0);
      const double ty = std::floor(d.transforma_y(x, y) * 120.0 / 480.0);
      p.posicio_marcam = {clamp_template(tx), clamp_template(ty)};
      if (p.marcam_absent >= Poller::kTicsMarcadorPerdut && p.tauleta_activa)
        p.finestra().estat_tauleta(true, tradueix("Tauleta activa al port ") + p.nom_port);
      p.marcam_absent = 0;
    } else {
      p.posicio_marcam = {};
      if (p.marcam_absent < Poller::kTicsMarcadorPerdut && ++p.marcam_absent == Poller::kTicsMarcadorPerdut &&
          p.tauleta_activa)
        p.finestra().estat_tauleta(true, text_marcador_no_trobat());
    }
    return true;
  }
  i16 port(Dispositiu*, i16) const override { return 7; }
  std::string titol_absent() const override {
    return en_idioma("No es localitza la càmera", "No se localiza la cámara");
  }
  // `path`: the camera the tracker tried.
  std::string lloc(i16, const std::string& path) const override {
    return path.empty() ? en_idioma("la càmera de la secció WEBCAM", "la cámara de la sección WEBCAM")
                        : en_idioma("la càmera «", "la cámara «") + path +
                              en_idioma("» (clau Camera de la secció WEBCAM)", "» (clave Camera de la sección WEBCAM)");
  }
  std::string que_comprovar() const override {
    return en_idioma("Comproveu que la càmera és connectada i que cap altre programa no la fa servir.",
                "Compruebe que la cámara está conectada y que ningún otro programa la usa.");
  }
  ConfigAuto configuracio() const override { return ConfigAuto::CalibraCamera; }
  Aspecte aspecte() const override { return {"marcam.gif", std::nullopt, {}}; }
  std::optional<int> interval_mostreig(std::int32_t retard_port) const override {
    return retard_port > 100 ? retard_port : 100;
  }
};

}  // namespace

DriverModel& driver_marcam() {
  static Marcam d;
  return d;
}

}  // namespace padix::run::drivers
