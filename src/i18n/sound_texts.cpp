// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "i18n/sound_texts.h"

#include "i18n/messages.h"

namespace padix {

namespace {

struct Words {
  const char* ca;
  const char* es;
};

Words words(ProblemaSo why) {
  switch (why) {
    case ProblemaSo::cap: return {"", ""};
    case ProblemaSo::no_es_wav: return {"no és un fitxer WAV", "no es un archivo WAV"};
    case ProblemaSo::format_desconegut:
      return {"el fitxer usa una codificació que Padix no reprodueix",
              "el archivo usa una codificación que Padix no reproduce"};
    case ProblemaSo::freq_fora:
      return {"la freqüència de mostreig és fora de 8.000 a 384.000 Hz",
              "la frecuencia de muestreo está fuera de 8.000 a 384.000 Hz"};
    case ProblemaSo::canals_fora:
      return {"el nombre de canals és fora d'1 a 8", "el número de canales está fuera de 1 a 8"};
    case ProblemaSo::bits_fora:
      return {"la mida de les mostres no és vàlida", "el tamaño de las muestras no es válido"};
    case ProblemaSo::blocs_incorrectes:
      return {"la mida dels blocs no és vàlida", "el tamaño de los bloques no es válido"};
    case ProblemaSo::sense_dades:
      return {"no té cap so", "no contiene ningún sonido"};
    case ProblemaSo::massa_gran:
      return {"el fitxer és massa gran", "el archivo es demasiado grande"};
    case ProblemaSo::no_es_pot_llegir:
      return {"no es pot llegir el fitxer", "no se puede leer el archivo"};
    case ProblemaSo::sense_sortida:
      return {"l'ordinador no té sortida de so", "el ordenador no tiene salida de sonido"};
  }
  return {"", ""};
}

}  // namespace

std::string text_so_no_reproduit(const std::string& file, ProblemaSo why) {
  const Words w = words(why);
  if (language_is_spanish()) return "El sonido " + file + " no se puede reproducir: " + w.es + ".";
  return "El so " + file + " no es pot reproduir: " + w.ca + ".";
}

}  // namespace padix
