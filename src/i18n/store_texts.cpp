// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "i18n/store_texts.h"

#include "i18n/messages.h"

namespace padix {

std::string text_registre_apartat(const std::string& file, const std::string& set_aside) {
  if (language_is_spanish())
    return "No se podía leer el registro de Padix " + file +
           ": se ha apartado como " + set_aside +
           " y se ha empezado uno nuevo. Los valores que tenía se pueden recuperar a mano de la copia apartada.";
  return "No es podia llegir el registre del Padix " + file + ": s'ha apartat com a " + set_aside +
         " i se n'ha començat un de nou. Els valors que tenia es poden recuperar a mà de la còpia apartada.";
}

}  // namespace padix
