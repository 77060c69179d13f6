// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// What a template can start: every program and document named by its start programs, its start
// file, its start keys and all its area texts (EXECUTA, nested ones included), each with the
// path the programs catalogue puts in its place.
#include <string>
#include <vector>

#include "model/template.h"

namespace padix {

struct ProgramaPlantilla {
  std::string linia;   // as the template writes it (trimmed); what a start is matched against
  std::string cami;    // what would really start when it is not the name as written, else empty
  bool document = false;  // a file handed to the start programs, not a program
  friend bool operator==(const ProgramaPlantilla&, const ProgramaPlantilla&) = default;
};

// The EXECUTA arguments of a text, trimmed, in order, nested commands included ("{|TRIA
// [#{|EXECUTA x}#]}" names x). An argument built from values ("{|RCW }") is kept as written.
std::vector<std::string> programes_del_text(const std::string& text);

// Everything the template can start, each line once, in the order found. `cataleg` is the
// "|NAME|path|" catalogue text.
std::vector<ProgramaPlantilla> programes_de_plantilla(const Template& t, const std::string& cataleg);

}  // namespace padix
