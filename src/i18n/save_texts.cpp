#include "i18n/save_texts.h"

#include "i18n/messages.h"

namespace padix {

namespace {

std::string pick(const char* ca, const char* es) { return language_is_spanish() ? es : ca; }

}  // namespace

std::string text_canviat_al_disc(const std::string& file) {
  return pick("El fitxer ha canviat al disc des que l'heu obert o desat aquí (potser un altre "
              "Padix el té obert):\n",
              "El archivo ha cambiado en el disco desde que lo abrió o guardó aquí (quizá otro "
              "Padix lo tiene abierto):\n") +
         file +
         pick("\n\nQuè voleu fer?", "\n\n¿Qué desea hacer?");
}

std::vector<std::string> respostes_canviat_al_disc() {
  if (language_is_spanish()) return {"&Volver a leerlo", "&Sobrescribirlo", "&Guardar como…"};
  return {"&Torna a llegir-lo", "&Sobreescriu-lo", "&Desa com…"};
}

std::string text_nomes_lectura(const std::string& file) {
  return pick("No es pot escriure en aquest fitxer (no teniu permís d'escriptura), i no s'ha "
              "canviat:\n",
              "No se puede escribir en este archivo (no tiene permiso de escritura), y no se ha "
              "cambiado:\n") +
         file + pick("\n\nEl voleu desar amb un altre nom?", "\n\n¿Desea guardarlo con otro nombre?");
}

std::string text_desar_com() { return pick("Desar &com…", "Guardar &como…"); }

std::string nom_carpeta_plantilles() { return "Plantilles Padix"; }

}  // namespace padix
