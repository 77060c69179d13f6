// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "run/device_absent.h"

#include "i18n/messages.h"
#include "run/driver_table.h"

namespace padix::run {

namespace {

// "ZETA, NOVA, GENIUS, ...": the models the driver table knows.
std::string known_models() {
  std::string list;
  for (const DriverModel* d : drivers_integrats()) list += (list.empty() ? "" : ", ") + std::string(d->model());
  return list;
}

}  // namespace

AvisAbsencia avis_dispositiu_absent(const std::string& model, i16 port, const std::string& port_path,
                                    const std::string& motiu) {
  return avis_dispositiu_absent(driver_integrat(model), model, port, port_path, motiu);
}

AvisAbsencia avis_dispositiu_absent(const DriverModel* driver, const std::string& model, i16 port,
                                    const std::string& port_path, const std::string& motiu) {
  AvisAbsencia a;
  a.titol = driver ? driver->titol_absent() : missatge(Msg::TabletNotFound);
  const std::string place = driver ? driver->lloc(port, port_path) : std::string();
  if (place.empty()) {
    a.text = a.titol + "\n\n" +
             (model.empty() ? en_idioma("PADIX.INI no diu cap model de dispositiu (clau Model).",
                                   "PADIX.INI no indica ningún modelo de dispositivo (clave Model).")
                            : en_idioma("El model «", "El modelo «") + model +
                                  en_idioma("» de PADIX.INI no és cap dels coneguts: ", "» de PADIX.INI no es ninguno de los conocidos: ") +
                                  known_models() + ".") +
             en_idioma(" Es fa servir la tauleta a la pantalla.", " Se usa la tableta en pantalla.");
    return a;
  }
  a.text = a.titol + "\n\n" + en_idioma("Model ", "Modelo ") + model + en_idioma("; s'ha buscat a ", "; se ha buscado en ") +
           place + ".\n" + (motiu.empty() ? driver->que_comprovar() : motiu) +
           en_idioma(" Mentrestant es fa servir la tauleta a la pantalla.", " Mientras tanto se usa la tableta en pantalla.");
  return a;
}

}  // namespace padix::run
