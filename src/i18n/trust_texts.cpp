// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "i18n/trust_texts.h"

#include "i18n/messages.h"

namespace padix {

namespace {

const TextsConfianca kCatalan{
    "Padix - Programes de la plantilla",
    "Aquesta plantilla vol iniciar els programes i documents següents amb els vostres permisos. "
    "Permeteu-ho només si la plantilla és d'algú de confiança.\nPlantilla: ",
    "El text del porta-retalls vol iniciar aquest programa amb els vostres permisos. "
    "Permeteu-ho només si sabeu d'on ve el text.",
    "&Permet",
    "&No permetis",
    "(document)",
    "No s'ha permès iniciar els programes de la plantilla: s'ha obert a l'editor.",
    "Carpetes de confiança",
    "Carpetes de c&onfiança...",
    "Les plantilles d'aquestes carpetes poden iniciar programes sense preguntar-ho.",
    "&Afegeix...",
    "&Treu",
    "D'&acord",
    "&Cancel·la",
    "Tria una carpeta de confiança",
    "No s'ha pogut desar la llista de confiança: ",
};

const TextsConfianca kSpanish{
    "Padix - Programas de la plantilla",
    "Esta plantilla quiere iniciar los programas y documentos siguientes con sus permisos. "
    "Permítalo solo si la plantilla es de alguien de confianza.\nPlantilla: ",
    "El texto del portapapeles quiere iniciar este programa con sus permisos. "
    "Permítalo solo si sabe de dónde viene el texto.",
    "&Permitir",
    "&No permitir",
    "(documento)",
    "No se ha permitido iniciar los programas de la plantilla: se ha abierto en el editor.",
    "Carpetas de confianza",
    "Carpetas de c&onfianza...",
    "Las plantillas de estas carpetas pueden iniciar programas sin preguntarlo.",
    "&Añadir...",
    "&Quitar",
    "&Aceptar",
    "&Cancelar",
    "Elija una carpeta de confianza",
    "No se ha podido guardar la lista de confianza: ",
};

}  // namespace

const TextsConfianca& texts_confianca() { return language_is_spanish() ? kSpanish : kCatalan; }

}  // namespace padix
