// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The editor's "Memòria" and "Ratolí" menus: each entry inserts its text at the caret of the
// area text box. Captions are Catalan; the caption tables translate them.
#include <array>
#include <string_view>

namespace padix {

struct InsertEntry {
  std::string_view caption;
  std::string_view text;
};

inline constexpr std::array<InsertEntry, 6> kMenuMemoria{{
    {"Posa a memòria", "{|CM }{|M+ abcd }"},
    {"Recupera de memòria", "{|RM }"},
    {"Esborra memòria", "{|CM }"},
    {"Suma memòria", "{|M+ abcd }"},
    {"Resta memòria", "{|M- n }"},
    {"Recupera Text Carpeta  Windows", "{|RCW }"},
}};

inline constexpr std::array<InsertEntry, 5> kMenuRatoli{{
    {"Avançar", "{|Mouse A n}"},
    {"Retrocedir", "{|Mouse R n}"},
    {"Dreta", "{|Mouse D n}"},
    {"Esquerra", "{|Mouse E n}"},
    {"Moure's a...", "{|Mouse M x y }"},
}};

inline constexpr std::array<InsertEntry, 4> kMenuBotoDret{{
    {"Clic dret", "{|Mouse CD}"},
    {"Doble clic dret", "{|Mouse 2CD}"},
    {"Punxar i arrosegar dret", "{|Mouse PD x y }"},
    {"Aixecar botó dret", "{|Mouse AD}"},
}};

inline constexpr std::array<InsertEntry, 4> kMenuBotoEsquerra{{
    {"Clic esquerra", "{|Mouse CE}"},
    {"Doble clic esquerra", "{|Mouse 2CE}"},
    {"Punxar i arrosegar esquerra", "{|Mouse PE x y }"},
    {"Aixecar botó esquerra", "{|Mouse AE}"},
}};

// Menu captions, for the editor's menu bar.
inline constexpr std::string_view kCaptionMemoria = "Memòria";
inline constexpr std::string_view kCaptionRatoli = "Ratolí";
inline constexpr std::string_view kCaptionBotoDret = "Botó dret";
inline constexpr std::string_view kCaptionBotoEsquerra = "Botó esquerra";

}  // namespace padix
