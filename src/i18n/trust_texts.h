// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Texts of the question before a template starts programs, and of the trusted folders dialog,
// in the current language.
#include <string>

namespace padix {

struct TextsConfianca {
  std::string titol;            // the question's window title
  std::string explicacio;       // above the list, with the template's name
  std::string explicacio_porta_retalls;  // the same for clipboard text
  std::string permet;           // "Permet"
  std::string no_permetis;      // "No permetis"
  std::string document;         // marks a file handed to the programs
  std::string obert_a_editor;   // the status line after a refusal
  std::string carpetes_titol;   // "Carpetes de confiança"
  std::string carpetes_menu;    // the same with its access key, for the menu
  std::string carpetes_explicacio;
  std::string afegeix;
  std::string treu;
  std::string accepta;
  std::string cancel_la;
  std::string tria_carpeta;
  std::string no_desat;         // the store could not be written
};

const TextsConfianca& texts_confianca();

}  // namespace padix
