// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The template properties ("Dades Inicials"): the fields the dialog shows, filled from the
// template and stored back only by "D'Acord", and the rules of its buttons and lists.
#include <optional>
#include <string>

#include "actions/catalogue.h"
#include "actions/engine.h"
#include "model/template.h"
#include "platform/dialogs.h"
#include "platform/profile.h"

namespace padix {

struct DadesInicials {
  std::string descripcio;      // descripcio
  std::string documentacio;    // FitxDoc
  std::string caratula;        // FitxGraf
  bool caratula_auto = false;  // caratula_auto
  std::string programa;        // Ordres
  int opcio = 0;               // Option1: 0 "TXT", 1 "Gràfic", -1 neither
  std::string fitxer_inicial;  // FitxClip
  std::string tecles;          // Tecles
  std::string aplicacio;       // TxFinestra
  std::string carpeta;         // Pathdefault
  int idioma = 0;              // sv_idioma item, -1 none
  int locutor = 0;             // sv_locutor item, -1 none
  std::string velocitat;       // SV_velocitat
};

inline constexpr int kVoiceLanguages = 2;  // "Català", "Español"
inline constexpr int kVoiceSpeakers = 2;   // "Home", "Dona"

// Every field from the template. A stored choice outside its list selects nothing.
DadesInicials omple_dades(const Template& t);

// What is wrong with the fields, in the current language; nullopt when they can be stored.
std::optional<std::string> comprova_dades(const DadesInicials& d);

// "D'Acord": every field into the template and `modified` set. A list with nothing selected
// keeps the stored value. Call comprova_dades first.
void desa_dades(const DadesInicials& d, Template& t);

// The speech engine takes the voice fields (when it is present).
void aplica_veu(Engine& e);

// The catalogue program of a start program: the first command line's program file name, in
// upper case; -1 when none matches.
int programa_de_plantilla(const ProgramTable& table, const std::string& start_program);

// The command line of catalogue program k (0-based): key "CAMI" k+1 of section "Inici".
std::string linia_del_cataleg(platform::ProfileFiles& profiles, const std::string& macros_ini, int k);

// A chosen option empties the start file.
void tria_opcio(DadesInicials& d, int option);
// A chosen macro's keys go at the end of the start keys.
void afegeix_macro(DadesInicials& d, const MacroTable& macros, int m);
// A chosen cover replaces the automatic one.
void tria_caratula(DadesInicials& d, const std::string& chosen_relative);

// The requests of the file buttons.
platform::FileDialogRequest peticio_fitxer_inicial(const DadesInicials& d);
platform::FileDialogRequest peticio_documentacio(const DadesInicials& d);
platform::FileDialogRequest peticio_programa(const DadesInicials& d);

// The files "Veure la documentació" and "Veure la Caràtula" open: ".WRI" and ".TXT", or ".PCX"
// and ".BMP"; nullopt for an empty field or another ending.
std::optional<std::string> document_a_veure(const std::string& doc);
std::optional<std::string> caratula_a_veure(const std::string& cover);

}  // namespace padix
