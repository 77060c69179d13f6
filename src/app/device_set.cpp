// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "app/device_set.h"

#include <cstdlib>

#include "common/numbers.h"
#include "common/text.h"
#include "devices/ports.h"
#include "i18n/messages.h"

namespace padix::app {

EquipDispositius::EquipDispositius(platform::Platform& p)
    : p_(p), nova_(p.serial, p.clock, p.dialogs, p.beep), ball_(p.joystick) {}

void EquipDispositius::registra(run::Dispositius& d) {
  d.registra(run::Entrada::Tactil, std::make_unique<devices::DriverZeta>(tauleta_));
  d.registra(run::Entrada::Grafica, std::make_unique<devices::DriverGenius>(genius_));
  d.registra(run::Entrada::Serie, std::make_unique<devices::DriverNova>(
                                      nova_, [this](int code) { return cami_port(code); }));
  auto pad = std::make_unique<devices::DriverBall>(ball_);
  pad_ = pad.get();
  d.registra(run::Entrada::Joystick, std::move(pad));
}

void EquipDispositius::prepara(const std::string& ini_path) {
  ini_ = ini_path;
  nova_.identificacio = devices::identificacio_nova(p_.profiles, ini_path);
  // Which of several joysticks is the dance pad (1-based); 0 or none: the first that answers.
  const int joystick = static_cast<int>(
      leading_number(p_.profiles.read_string(ini_path, "Padix", "Joystick", "0", 16)));
  if (pad_) pad_->triat = joystick >= 1 && joystick <= devices::BallJoystick::kIds ? joystick : 0;
  // The touch device to use, by name or node path: the tablet library reads it from here.
  const std::string chosen = trim(p_.profiles.read_string(ini_path, "Padix", "Dispositiu", "", 260));
  if (chosen.empty())
    ::unsetenv("PADIX_DISPOSITIU");
  else
    ::setenv("PADIX_DISPOSITIU", chosen.c_str(), 1);
  for (int n = 1; n <= 4; ++n)
    ::setenv(("PADIX_COM" + std::to_string(n)).c_str(), cami_port(n + 2).c_str(), 1);
}

std::string EquipDispositius::cami_port(int port_code) const {
  return ini_.empty() ? std::string() : devices::cami_port_serie(p_.profiles, ini_, port_code);
}

std::string EquipDispositius::motiu_no_trobat(const run::DriverModel* model) {
  if (!model) return {};
  const run::Entrada kind = model->entrada();
  if (kind == run::Entrada::Serie) return nova_.motiu;
  if (kind != run::Entrada::Tactil && kind != run::Entrada::Grafica) return {};
  const std::string node = access_.blocked_tablet(kind == run::Entrada::Grafica);
  if (node.empty()) return {};
  return language_is_spanish()
             ? "No se puede leer " + node +
                   ". Instale la regla udev de Padix (70-padix-tablets.rules) y vuelva a "
                   "iniciar la sesión, o añada el usuario al grupo \"input\"."
             : "No es pot llegir " + node +
                   ". Instal·leu la regla udev del Padix (70-padix-tablets.rules) i torneu a "
                   "iniciar la sessió, o afegiu l'usuari al grup \"input\".";
}

}  // namespace padix::app
