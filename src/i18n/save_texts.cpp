// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "i18n/save_texts.h"

#include "i18n/messages.h"

namespace padix {

std::string text_canviat_al_disc(const std::string& file) {
  return en_idioma("El fitxer ha canviat al disc des que l'heu obert o desat aquí (potser un altre "
              "Padix el té obert):\n",
              "El archivo ha cambiado en el disco desde que lo abrió o guardó aquí (quizá otro "
              "Padix lo tiene abierto):\n") +
         file +
         en_idioma("\n\nQuè voleu fer?", "\n\n¿Qué desea hacer?");
}

std::vector<std::string> respostes_canviat_al_disc() {
  if (language_is_spanish()) return {"&Volver a leerlo", "&Sobrescribirlo", "&Guardar como…"};
  return {"&Torna a llegir-lo", "&Sobreescriu-lo", "&Desa com…"};
}

std::string text_nomes_lectura(const std::string& file) {
  return en_idioma("No es pot escriure en aquest fitxer (no teniu permís d'escriptura), i no s'ha "
              "canviat:\n",
              "No se puede escribir en este archivo (no tiene permiso de escritura), y no se ha "
              "cambiado:\n") +
         file + en_idioma("\n\nEl voleu desar amb un altre nom?", "\n\n¿Desea guardarlo con otro nombre?");
}

std::string text_desar_com() { return en_idioma("Desar &com…", "Guardar &como…"); }

std::string text_superficie_pregunta() {
  return en_idioma("Mida de la superfície activa de la tauleta, en mil·límetres (amplada x alçada, per "
              "exemple 250x200). La làmina s'imprimeix a aquesta mida, centrada, amb marques als "
              "cantons. Buida: tota la zona imprimible del paper.",
              "Tamaño de la superficie activa de la tableta, en milímetros (ancho x alto, por "
              "ejemplo 250x200). La lámina se imprime a este tamaño, centrada, con marcas en las "
              "esquinas. Vacía: toda la zona imprimible del papel.");
}

std::string text_superficie_incorrecta(const std::string& typed) {
  return en_idioma("No s'entén la mida «", "No se entiende el tamaño «") + typed +
         en_idioma("»: escriviu l'amplada i l'alçada en mil·límetres, per exemple 250x200.",
              "»: escriba el ancho y el alto en milímetros, por ejemplo 250x200.");
}

std::string nom_carpeta_plantilles() { return "Plantilles Padix"; }

}  // namespace padix
