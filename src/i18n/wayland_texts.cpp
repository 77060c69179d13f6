// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "i18n/wayland_texts.h"

#include "i18n/messages.h"

namespace padix {

std::string text_sense_pantalla_x(const std::string& why) {
  return en_idioma("Padix no pot obrir la pantalla X (variable DISPLAY) i sense ella no pot teclejar a cap "
              "programa. Engegueu-lo des d'un escriptori gràfic. (",
              "Padix no puede abrir la pantalla X (variable DISPLAY) y sin ella no puede teclear en "
              "ningún programa. Inícielo desde un escritorio gráfico. (") +
         why + ")";
}

std::string text_sense_wayland(const std::string& why) {
  return en_idioma("Padix no pot teclejar en aquest escriptori Wayland (variable WAYLAND_DISPLAY). Proveu "
              "\"Escriptori=X11\" a la secció [Padix] de PADIX.INI. (",
              "Padix no puede teclear en este escritorio Wayland (variable WAYLAND_DISPLAY). Pruebe "
              "\"Escriptori=X11\" en la sección [Padix] de PADIX.INI. (") +
         why + ")";
}

std::string text_nomes_xwayland(const std::string& why) {
  return en_idioma("Aquest escriptori Wayland no ofereix cap teclat virtual: Padix només podrà teclejar als "
              "programes X11 (Xwayland). (",
              "Este escritorio Wayland no ofrece ningún teclado virtual: Padix solo podrá teclear en "
              "los programas X11 (Xwayland). (") +
         why + ")";
}

std::string text_tecles_sense_finestres() {
  return en_idioma("En aquest escriptori les tecles no poden seguir les finestres: van a la finestra que té el "
              "focus, i només s'hi escriuen els caràcters que té la disposició del teclat.",
              "En este escritorio las teclas no pueden seguir las ventanas: van a la ventana que tiene el "
              "foco, y solo se escriben los caracteres que tiene la distribución del teclado.");
}

std::string text_portal_refusat() {
  return en_idioma("No heu permès que Padix controli el teclat, i sense aquest permís no pot teclejar en aquest "
              "escriptori. Torneu a engegar Padix i accepteu la pregunta de l'escriptori (\"Escriptori "
              "remot\") per fer-lo servir.",
              "No ha permitido que Padix controle el teclado, y sin este permiso no puede teclear en este "
              "escritorio. Vuelva a iniciar Padix y acepte la pregunta del escritorio (\"Escritorio "
              "remoto\") para usarlo.");
}

std::string text_sense_punter() {
  return en_idioma("En aquest escriptori Padix no pot moure el ratolí: l'ordre MOUSE no fa res.",
              "En este escritorio Padix no puede mover el ratón: la orden MOUSE no hace nada.");
}

}  // namespace padix
