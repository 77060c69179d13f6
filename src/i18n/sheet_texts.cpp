// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "i18n/sheet_texts.h"

#include "i18n/messages.h"

namespace padix {

std::string text_full(const char* catalan, const char* spanish) {
  return language_is_spanish() ? spanish : catalan;
}

std::string text_aspecte_danyat(const std::string& file, const std::string& why) {
  return text_full("No es pot fer servir l'aspecte de la làmina desat a ",
                   "No se puede usar el aspecto de la lámina guardado en ") +
         file + " (" + why + "). " +
         text_full("La plantilla s'obre sense colors ni imatges a les àrees.",
                   "La plantilla se abre sin colores ni imágenes en las áreas.");
}

std::string text_aspecte_no_desat(const std::string& file, const std::string& why) {
  return text_full("La plantilla s'ha desat, però l'aspecte de la làmina no s'ha pogut desar a ",
                   "La plantilla se ha guardado, pero el aspecto de la lámina no se ha podido guardar en ") +
         file + ": " + why;
}

}  // namespace padix
