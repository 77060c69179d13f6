// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "actions/template_properties.h"

#include "actions/programs.h"
#include "common/numbers.h"
#include "common/text.h"
#include "files/template_paths.h"
#include "i18n/messages.h"

namespace padix {

namespace {

std::string tail4(const std::string& s) {
  const std::string u = upper(s);
  return u.size() >= 4 ? u.substr(u.size() - 4) : u;
}

int item_or_none(i16 value, int count) { return value >= 0 && value < count ? value : -1; }

}  // namespace

DadesInicials omple_dades(const Template& t) {
  DadesInicials d;
  d.descripcio = t.description;
  d.documentacio = t.docFile;
  d.caratula = t.coverPicture;
  d.caratula_auto = t.coverAuto;
  d.programa = t.startProgram;
  d.opcio = item_or_none(t.startFileKind, 2);
  d.fitxer_inicial = t.startFile;
  d.tecles = t.startKeys;
  d.aplicacio = t.appWindowTitle;
  d.carpeta = t.folder;
  d.idioma = item_or_none(t.voiceLanguage, kVoiceLanguages);
  d.locutor = item_or_none(t.voiceSpeaker, kVoiceSpeakers);
  d.velocitat = std::to_string(t.voiceSpeed);
  return d;
}

std::optional<std::string> comprova_dades(const DadesInicials& d) {
  if (!try_i16(round_half_even(leading_number(d.velocitat))))
    return language_is_spanish() ? "La velocidad debe ser un número entre -32768 y 32767."
                                 : "La velocitat ha de ser un nombre entre -32768 i 32767.";
  return std::nullopt;
}

void desa_dades(const DadesInicials& d, Template& t) {
  t.modified = true;
  t.description = d.descripcio;
  t.docFile = d.documentacio;
  t.startProgram = d.programa;
  t.startKeys = d.tecles;
  t.coverPicture = d.caratula;
  t.coverAuto = d.caratula_auto;
  if (d.opcio == 0 || d.opcio == 1) t.startFileKind = static_cast<i16>(d.opcio);
  t.startFile = d.fitxer_inicial;
  t.appWindowTitle = d.aplicacio;
  t.folder = d.carpeta;
  if (d.idioma >= 0) t.voiceLanguage = static_cast<i16>(d.idioma);
  if (d.locutor >= 0) t.voiceSpeaker = static_cast<i16>(d.locutor);
  if (const auto v = try_i16(round_half_even(leading_number(d.velocitat)))) t.voiceSpeed = *v;
}

void aplica_veu(Engine& e) {
  if (!e.state.veu_activa) return;
  const Template& t = e.tpl();
  e.p.speech.set_speaker(t.voiceSpeaker);
  e.p.speech.set_language(t.voiceLanguage == 0 ? 99 : t.voiceLanguage == 1 ? 101 : 0);
  e.p.speech.set_speed(t.voiceSpeed);
}

int programa_de_plantilla(const ProgramTable& table, const std::string& start_program) {
  // The first of the "|"-separated command lines, without its arguments.
  const std::string first = split(start_program, '|').empty() ? std::string()
                                                              : split(start_program, '|').front();
  const std::string program = parteix_linia_ordres(trim(first)).program;
  if (program.empty()) return -1;
  return programa_per_executable(table, nom_de_fitxer(program));
}

std::string linia_del_cataleg(platform::ProfileFiles& profiles, const std::string& macros_ini, int k) {
  return profiles.read_string(macros_ini, "Inici", "CAMI" + std::to_string(k + 1), "", kMacrosBuffer);
}

void tria_opcio(DadesInicials& d, int option) {
  d.opcio = option;
  d.fitxer_inicial.clear();
}

void afegeix_macro(DadesInicials& d, const MacroTable& macros, int m) {
  if (m < 0 || m >= static_cast<int>(macros.macros.size())) return;
  d.tecles += macros.macros[static_cast<std::size_t>(m)].text;
}

void tria_caratula(DadesInicials& d, const std::string& chosen_relative) {
  d.caratula = chosen_relative;
  if (!d.caratula.empty()) d.caratula_auto = false;
}

platform::FileDialogRequest peticio_fitxer_inicial(const DadesInicials& d) {
  platform::FileDialogRequest r;
  r.title = tradueix("Carregar Fitxers de text a la carpeta");
  r.filter = tradueix("Fitxers Text ") + "|*.TXT;*.WRI;|" + tradueix("Fitxers Gràfics ") +
             "|*.GIF;*.JPG;*.BMP;*.WMF;|" + tradueix("Tots els fitxers (*.*)") + "|*.*";
  r.initial_folder = d.carpeta;
  r.initial_name = d.fitxer_inicial;
  return r;
}

platform::FileDialogRequest peticio_documentacio(const DadesInicials& d) {
  platform::FileDialogRequest r;
  r.title = tradueix("Documentació de la plantilla");
  r.filter = tradueix("Fitxers del Write (*.wri)") + "|*.wri|" + tradueix("Fitxers de text (*.txt)") + "|*.txt";
  r.initial_folder = d.carpeta;
  r.initial_name = d.documentacio;
  return r;
}

platform::FileDialogRequest peticio_programa(const DadesInicials& d) {
  platform::FileDialogRequest r;
  r.title = tradueix("Programa");
  // Programs on this system seldom end in .EXE: every file comes first.
  r.filter = tradueix("Tots els fitxers (*.*)") + "|*.*|" + tradueix("Fitxers Executables (*.EXE)") + "|*.EXE";
  r.initial_folder = d.carpeta;
  return r;
}

namespace {

std::optional<std::string> with_ending(const std::string& file, const char* a, const char* b) {
  if (file.empty()) return std::nullopt;
  const std::string t = tail4(file);
  if (t == a || t == b) return file;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> document_a_veure(const std::string& doc) { return with_ending(doc, ".WRI", ".TXT"); }

std::optional<std::string> caratula_a_veure(const std::string& cover) {
  return with_ending(cover, ".PCX", ".BMP");
}

}  // namespace padix
