// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The editor's "Ordres" menu and insertion buttons: the text each inserts into the area text,
// and for the commands that name a file, the file dialog it asks with and how the chosen name
// is written.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/path_resolver.h"
#include "platform/dialogs.h"

namespace padix {

struct OrdreMenu {
  std::string_view caption;
  std::string_view before;  // text before the chosen file (or the whole text)
  std::string_view after;   // text after the chosen file
  enum class Tria { Cap, Fitxer, Dibuix } tria;
};

inline constexpr std::array<OrdreMenu, 12> kMenuOrdres{{
    {"Executar programes", "{|Executa ", "}", OrdreMenu::Tria::Fitxer},
    {"Escoltar sons", "{|Sona ", "}", OrdreMenu::Tria::Fitxer},
    {"Canvi de plantilla", "{|Carrega ", "}", OrdreMenu::Tria::Fitxer},
    {"Enganxar un text", "{|Enganxa ", "}^v", OrdreMenu::Tria::Fitxer},
    {"Llegir un text", "{|Llegir nnnnnnnnnnnnn}", "", OrdreMenu::Tria::Cap},
    {"Enganxar un dibuix", "{|Enganxa ", "}^v{RIGHT}", OrdreMenu::Tria::Dibuix},
    {"Retard", "{|Espera 1}", "", OrdreMenu::Tria::Cap},
    {"Exploració nivell inicial", "{|Nivell 0}", "", OrdreMenu::Tria::Cap},
    {"Exploració nivell anterior", "{|Nivell -1}", "", OrdreMenu::Tria::Cap},
    {"Tancar tot", "{|Tancar}", "", OrdreMenu::Tria::Cap},
    {"Tria ", "{|Tria [ x1#x2#x3]}", "", OrdreMenu::Tria::Cap},
    {"Si memòria és ...", "{|SIM xxx {cert} { fals }}", "", OrdreMenu::Tria::Cap},
}};

// The open-file dialog of entries 0 to 3: the current folder, or the template folder for a
// template. Captions in the current language.
platform::FileDialogRequest peticio_ordre(int entry, const std::string& current_folder,
                                          const std::string& template_folder);

// The text entry `entry` inserts. For a command with a file: nullopt when the choice was
// cancelled or the name (upper case) is empty, starts with "*" or is shorter than 5
// characters; otherwise the upper-cased name made relative to the template folder.
std::optional<std::string> text_ordre(const PathResolver& paths, int entry, const std::optional<std::string>& chosen,
                                      const std::string& template_folder);

// The insertion buttons: modifiers, a pause and a page change.
struct BotoInsercio {
  std::string_view caption;
  std::string_view text;
  std::string_view tooltip;  // Catalan; the caption table translates it
};
inline constexpr std::array<BotoInsercio, 5> kBotonsInsercio{{
    {"Maj", "+", "Majúscules (+) amb la tecla següent"},
    {"Ctrl", "^", "Control (^) amb la tecla següent"},
    {"Alt", "%", "Alt (%) amb la tecla següent"},
    {"Espera", "{|Espera 1}", "Esperar un segon"},
    {"Pàgina", "{|Pagina 1}", "Anar a la pàgina 1"},
}};

}  // namespace padix
