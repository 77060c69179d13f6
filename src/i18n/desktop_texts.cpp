// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "i18n/desktop_texts.h"

#include "i18n/messages.h"

namespace padix {

std::string text_ajuda_no_oberta(const std::string& file) {
  return en_idioma("No s'ha pogut obrir el manual: cal un navegador web i el programa xdg-open "
              "(paquet xdg-utils). Podeu obrir-lo a mà amb el navegador: ",
              "No se ha podido abrir el manual: hace falta un navegador web y el programa "
              "xdg-open (paquete xdg-utils). Puede abrirlo a mano con el navegador: ") +
         file;
}

std::string text_ini_no_obert(const std::string& file) {
  return en_idioma("No s'ha pogut obrir PADIX.INI: no s'ha trobat cap editor de text (cal el programa "
              "xdg-open del paquet xdg-utils, o la variable EDITOR). Podeu editar-lo a mà: ",
              "No se ha podido abrir PADIX.INI: no se ha encontrado ningún editor de texto (hace "
              "falta el programa xdg-open del paquete xdg-utils, o la variable EDITOR). Puede "
              "editarlo a mano: ") +
         file;
}

}  // namespace padix
