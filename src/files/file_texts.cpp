// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "files/file_texts.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "common/text.h"
#include "i18n/messages.h"

namespace padix {

bool idioma_es_castella() { return language_is_spanish(); }

std::string descripcio_error(int code) {
  switch (code) {
    case 6: return en_idioma("Desbordament", "Desbordamiento");
    case 7: return en_idioma("Memòria insuficient", "Memoria insuficiente");
    case 53: return en_idioma("No s'ha trobat el fitxer", "No se ha encontrado el archivo");
    case 62: return en_idioma("El fitxer s'acaba abans d'hora", "El archivo termina antes de tiempo");
    case 75: return en_idioma("Error d'accés al camí o al fitxer", "Error de acceso a la ruta o al archivo");
    case 481: return en_idioma("La imatge no és vàlida", "La imagen no es válida");
    default: return en_idioma("Error", "Error");
  }
}

std::string text_caracter_no_desable(char32_t c, int where) {
  std::string ch;
  utf8_append(ch, c);
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  const std::string place =
      where == 0 ? en_idioma("a les dades de la plantilla", "en los datos de la plantilla")
                 : en_idioma("a l'àrea ", "en el área ") + std::to_string(where);
  return en_idioma("El caràcter «", "El carácter «") + ch + "» (" + code + ") " + place +
         en_idioma(" no es pot desar en una plantilla. Canvieu-lo i torneu a desar.",
              " no se puede guardar en una plantilla. Cámbielo y vuelva a guardar.");
}

std::string text_errno(int err) {
  switch (err) {
    case ENOSPC:
    case EDQUOT: return en_idioma("el disc és ple", "el disco está lleno");
    case EACCES:
    case EPERM: return en_idioma("no teniu permís per escriure-hi", "no tiene permiso para escribir ahí");
    case EROFS: return en_idioma("el disc és només de lectura", "el disco es de solo lectura");
    case ENOENT:
    case ENOTDIR: return en_idioma("la carpeta no existeix", "la carpeta no existe");
    default: return std::strerror(err);
  }
}

std::string text_no_desat(const std::string& path, const std::string& reason) {
  return en_idioma("No s'ha pogut desar la plantilla ", "No se ha podido guardar la plantilla ") + path +
         ": " + reason + en_idioma(". El fitxer anterior no s'ha modificat.",
                              ". El archivo anterior no se ha modificado.");
}

std::string text_pagines_dos(int pages) {
  return en_idioma("La plantilla MS-DOS diu que té ", "La plantilla MS-DOS dice que tiene ") +
         std::to_string(pages) +
         en_idioma(" pàgines; n'ha de tenir entre 1 i 144. No s'ha importat res.",
              " páginas; debe tener entre 1 y 144. No se ha importado nada.");
}

std::string text_caratula_no_copiada(const std::string& name, const std::string& reason) {
  return en_idioma("No s'ha pogut copiar la caràtula ", "No se ha podido copiar la carátula ") + name +
         ": " + reason + en_idioma(". La plantilla es desa amb la caràtula anterior.",
                              ". La plantilla se guarda con la carátula anterior.");
}

std::string text_no_es_plantilla(const std::string& name, bool kind_known) {
  const std::string what =
      kind_known ? en_idioma(" no és una plantilla de Padix: el seu contingut no té el format de plantilla.",
                        " no es una plantilla de Padix: su contenido no tiene el formato de plantilla.")
                 : en_idioma(" no és un tipus de fitxer que Padix pugui obrir.",
                        " no es un tipo de archivo que Padix pueda abrir.");
  return missatge(Msg::WrongFormat) + ": «" + name + "»" + what +
         en_idioma(" Padix obre plantilles .pxw i plantilles MS-DOS .pxd.",
              " Padix abre plantillas .pxw y plantillas MS-DOS .pxd.");
}

}  // namespace padix
