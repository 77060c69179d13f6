// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "i18n/failure_texts.h"

#include "common/text.h"
#include "i18n/messages.h"

namespace padix {

namespace {

struct Words {
  const char* catalan;
  const char* spanish;
};

// Failure texts: what failed, by kind, then by code.
Words words_for(fail::What what) {
  using fail::What;
  switch (what) {
    case What::program_missing:
      return {"no s'ha trobat el programa", "no se ha encontrado el programa"};
    case What::file_missing: return {"no s'ha trobat el fitxer", "no se ha encontrado el archivo"};
    case What::file_unreadable: return {"no es pot llegir el fitxer", "no se puede leer el archivo"};
    case What::file_too_large:
      return {"el fitxer és massa gran per llegir-lo", "el archivo es demasiado grande para leerlo"};
    case What::picture_unreadable:
      return {"no es pot obrir com a imatge el fitxer", "no se puede abrir como imagen el archivo"};
    case What::bad_keys:
      return {"seqüència de tecles incorrecta", "secuencia de teclas incorrecta"};
    case What::window_not_active:
      return {"no s'ha pogut activar la finestra", "no se ha podido activar la ventana"};
    case What::keys_refused:
      return {"no s'han pogut enviar les tecles", "no se han podido enviar las teclas"};
    case What::program_refused:
      return {"no s'ha permès iniciar el programa", "no se ha permitido iniciar el programa"};
    case What::none: break;
  }
  return {nullptr, nullptr};
}

Words words_for(int code) {
  switch (code) {
    case fail::invalid_argument: return {"argument incorrecte", "argumento incorrecto"};
    case fail::overflow:
      return {"número fora de límits (-32768 a 32767)", "número fuera de límites (-32768 a 32767)"};
    case fail::out_of_memory: return {"memòria insuficient", "memoria insuficiente"};
    case fail::type_mismatch: return {"calia un número", "se esperaba un número"};
    case fail::nesting_too_deep:
      return {"massa textos que s'executen l'un dins l'altre",
              "demasiados textos que se ejecutan uno dentro del otro"};
    case fail::internal_error: return {"error intern de Padix", "error interno de Padix"};
    case fail::permission_denied: return {"permís denegat", "permiso denegado"};
    case fail::file_not_found: return {"no s'ha trobat el fitxer", "no se ha encontrado el archivo"};
    case fail::path_access: return {"no es pot llegir el fitxer", "no se puede leer el archivo"};
    case fail::invalid_picture:
      return {"no es pot obrir com a imatge el fitxer", "no se puede abrir como imagen el archivo"};
    default: return {"error", "error"};
  }
}

bool is_control(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

}  // namespace

std::string nom_visible(std::string_view name, std::size_t max_chars) {
  std::u32string s = utf8_decode(name);
  for (char32_t& c : s)
    if (is_control(c)) c = U' ';
  if (max_chars >= 5 && s.size() > max_chars) {
    // The end of a path (the file's own name) matters most: it keeps the larger part.
    const std::size_t tail = (max_chars - 1) * 2 / 3;
    const std::size_t head = max_chars - 1 - tail;
    s = s.substr(0, head) + U"…" + s.substr(s.size() - tail);
  }
  return utf8_encode(s);
}

std::string text_fallada(int code, fail::What what, std::string_view subject, bool spanish) {
  Words w = words_for(what);
  if (!w.catalan) w = words_for(code);
  std::string out = std::to_string(code) + ": " + (spanish ? w.spanish : w.catalan);
  const std::string name = nom_visible(trim(subject));
  if (!name.empty()) out += " " + name;
  return out;
}

std::string text_fallada(int code, fail::What what, std::string_view subject) {
  return text_fallada(code, what, subject, language_is_spanish());
}

}  // namespace padix
