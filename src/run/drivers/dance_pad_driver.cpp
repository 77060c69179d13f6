// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// "DANCEPAD", "TRUSTMASTER": the dance pad, a joystick whose held directions press the eight
// squares around the centre of the sheet.
#include "run/devices.h"
#include "run/drivers/builtin.h"
#include "run/drivers/readings.h"
#include "run/poller.h"

namespace padix::run::drivers {

namespace {

Posicio pad_square(const std::string& text) {
  if (text.size() != 1) return {};
  switch (text[0]) {
    case 'A': return {60, 20};
    case 'R': return {60, 100};
    case 'E': return {20, 60};
    case 'D': return {100, 60};
    case '4': return {20, 20};
    case '3': return {100, 20};
    case '1': return {20, 100};
    case '2': return {100, 100};
    default: return {};
  }
}

class DancePad final : public DriverModel {
 public:
  explicit DancePad(const char* keyword) : keyword_(keyword) {}
  const char* model() const override { return keyword_; }
  Entrada entrada() const override { return Entrada::Joystick; }
  Lectura llegeix(Dispositiu&, Poller& p) override {
    p.ball_pendent = false;
    return pressed_if_product(p.posicio_ball);
  }
  bool mostreja(Dispositiu& d, Poller& p) override {
    latch(p.posicio_ball, p.ball_pendent, pad_square(d.direccions_ball()));
    return true;
  }
  i16 port(Dispositiu*, i16) const override { return 7; }
  std::string titol_absent() const override {
    return en_idioma("No es localitza l'estora de ball", "No se localiza la alfombra de baile");
  }
  std::string lloc(i16, const std::string&) const override {
    return en_idioma("el primer joystick", "el primer joystick");
  }
  std::string que_comprovar() const override {
    return en_idioma("Comproveu que l'estora és connectada per USB abans d'obrir el Padix.",
                "Compruebe que la alfombra está conectada por USB antes de abrir Padix.");
  }
  Aspecte aspecte() const override { return {"dancepad.gif", 0xEFEF9C, "f_dancepad.wmf"}; }
  bool plantilla_ball() const override { return true; }

 private:
  const char* keyword_;
};

}  // namespace

DriverModel& driver_dancepad() {
  static DancePad d("DANCEPAD");
  return d;
}

DriverModel& driver_trustmaster() {
  static DancePad d("TRUSTMASTER");
  return d;
}

}  // namespace padix::run::drivers
