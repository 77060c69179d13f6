// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "i18n/editor_captions.h"

#include <utility>

namespace padix {

std::optional<std::string> rotol_editor_castella(std::string_view catalan) {
  static const std::pair<std::string_view, std::string_view> table[] = {
      {"&Refer", "&Rehacer"},
      {"&Programa", "&Programa"},
      {"Su&perfície de la tauleta…", "Su&perficie de la tableta…"},
      {"Desar &com…", "Guardar &como…"},
      {"&Copiar l'àrea", "&Copiar el área"},
      {"&Retallar l'àrea", "Cor&tar el área"},
      {"Enganxar l'àre&a", "Pe&gar el área"},
      {"Obre un e&xemple…", "Abrir un e&jemplo…"},
      {"Mostra els &rètols", "Mostrar los &rótulos"},
  };
  for (const auto& [ca, es] : table)
    if (ca == catalan) return std::string(es);
  return std::nullopt;
}

}  // namespace padix
