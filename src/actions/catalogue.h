// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The programs catalogue and macro sets of MACROS.INI (read only; only "versio" MAC1 is used).
#include <string>
#include <vector>

#include "actions/engine.h"
#include "common/path_resolver.h"
#include "platform/platform.h"

namespace padix {

// Values of MACROS.INI are read into a 512-character buffer.
inline constexpr std::size_t kMacrosBuffer = 512;
inline constexpr const char* kMacrosFile = "MACROS.INI";

struct ProgramEntry {
  std::string caption;     // "PROG" n: the menu entry
  std::string section;     // "codi" n: the section of its macros
  std::string executable;  // "cami" n reduced to its file name, upper case (the menu match)
  std::string reg_class;   // "REG" n, upper case; empty when not given
  std::string found;       // where the program is on this computer; empty when it is not
  std::string looked_for;  // the path that was looked for (to say why it is missing)
};

// The program table: programs[n - 1] is program n (menu entry n - 1).
struct ProgramTable {
  std::string n_prog;  // the "N_Prog" text, as entry 0 of the table holds it
  std::vector<ProgramEntry> programs;
};

struct MacroEntry {
  std::string caption;  // "titol" m
  std::string text;     // "tecles" m: the area text it adds
  std::string sound;    // "so" m: kept, not used
  std::string icon;     // "icona" m: a file in the folder "icones" of the Padix folder
};

// macros[m - 1] is macro m (menu entry m - 1).
struct MacroTable {
  std::string section;
  std::vector<MacroEntry> macros;
};

// The MACROS.INI of the Padix folder, as a local file name.
std::string fitxer_macros(const PathResolver& paths, const std::string& padix_folder);

// The executable the registry records for a registered class ("" when none).
std::string executable_de_classe(platform::Registry& registry, const std::string& class_name);

// Reads section "Inici": the program table, and e.state.cataleg_programes ("|NAME.EXE|path|...|",
// or empty when no program's executable exists). The path is "cami" n as written (a bare name is
// looked for in the current folder) or the registered class's executable.
ProgramTable llegeix_cataleg(Engine& e, const std::string& macros_ini);

// Reads one macro set.
MacroTable carrega_macros(platform::ProfileFiles& profiles, const std::string& macros_ini,
                          const std::string& section);

// The first program whose executable is the given file name (as nom_de_fitxer of a template's
// start program gives it), with or without ".EXE" (mateix_programa); -1 when none.
int programa_per_executable(const ProgramTable& table, const std::string& file_name);

// The icon file of a macro: the Padix folder, "icones", the icon's name.
std::string cami_icona(const PathResolver& paths, const std::string& padix_folder,
                       const std::string& icon);

}  // namespace padix
