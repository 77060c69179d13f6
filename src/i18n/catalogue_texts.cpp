// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "i18n/catalogue_texts.h"

#include "i18n/messages.h"

namespace padix {

std::string text_programa_no_instal_lat() {
  return language_is_spanish() ? "no está instalado" : "no està instal·lat";
}

std::string text_programa_no_trobat(const std::string& looked_for) {
  if (looked_for.empty())
    return language_is_spanish() ? "El catálogo no dice dónde está el programa."
                                 : "El catàleg no diu on és el programa.";
  return language_is_spanish() ? "No se encuentra " + looked_for + " en este ordenador."
                               : "No es troba " + looked_for + " en aquest ordinador.";
}

}  // namespace padix
