// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "dialogs/access_texts.h"

#include <string_view>
#include <utility>

#include "i18n/messages.h"

namespace padix::dialogs {

namespace {

constexpr std::pair<std::string_view, std::string_view> kTexts[] = {
    {"Mètode d'accés", "Método de acceso"},
    {"Com prem l'alumne", "Cómo pulsa el alumno"},
    {"Clic (tocar o clicar l'àrea)", "Clic (tocar o pulsar el área)"},
    {"Permanència (reposar el punter sobre l'àrea)", "Permanencia (reposar el puntero sobre el área)"},
    {"Escombrat amb polsadors", "Barrido con pulsadores"},
    {"Permanència", "Permanencia"},
    {"Temps de repòs:", "Tiempo de reposo:"},
    {"Tolerància al tremolor:", "Tolerancia al temblor:"},
    {" unitats", " unidades"},
    {"Escombrat", "Barrido"},
    {"Polsadors:", "Pulsadores:"},
    {"1 (automàtic: el ressalt avança sol)", "1 (automático: el resalte avanza solo)"},
    {"2 (el polsador 1 avança, el 2 tria)", "2 (el pulsador 1 avanza, el 2 elige)"},
    {"Agrupació:", "Agrupación:"},
    {"Àrea per àrea", "Área por área"},
    {"Fila i després àrea", "Fila y después área"},
    {"Punt (dues línies)", "Punto (dos líneas)"},
    {"Pas:", "Paso:"},
    {"Voltes sense triar:", "Vueltas sin elegir:"},
    {"Polsador 1:", "Pulsador 1:"},
    {"Polsador 2:", "Pulsador 2:"},
    {"Rebuig de rebots:", "Rechazo de rebotes:"},
    {"Dir en veu alta cada àrea ressaltada", "Decir en voz alta cada área resaltada"},
    {"Color del ressalt...", "Color del resalte..."},
    {"Vista prèvia", "Vista previa"},
    {"D'acord", "Aceptar"},
    {"Cancel·lar", "Cancelar"},
    {"Una tecla (F9, ENTER...), JOY1 a JOY16 o CLIC", "Una tecla (F9, ENTER...), JOY1 a JOY16 o CLIC"},
    {"El polsador 1 no és una tecla, un botó JOY1 a JOY16 ni CLIC.",
     "El pulsador 1 no es una tecla, un botón JOY1 a JOY16 ni CLIC."},
    {"El polsador 2 no és una tecla, un botó JOY1 a JOY16 ni CLIC.",
     "El pulsador 2 no es una tecla, un botón JOY1 a JOY16 ni CLIC."},
    {"Els dos polsadors són el mateix.", "Los dos pulsadores son el mismo."},
    {"No s'han pogut desar els ajustos a ", "No se han podido guardar los ajustes en "},
};

}  // namespace

QString text_acces(const char* catalan) {
  const std::string_view key(catalan);
  if (language_is_spanish())
    for (const auto& [ca, es] : kTexts)
      if (ca == key) return QString::fromUtf8(es.data(), static_cast<int>(es.size()));
  return QString::fromUtf8(catalan);
}

}  // namespace padix::dialogs
