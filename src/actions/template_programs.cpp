// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "actions/template_programs.h"

#include <algorithm>

#include "actions/programs.h"
#include "common/text.h"

namespace padix {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The end of the command that opens at `open` ("{|"): the position of its closing brace, braces
// of nested commands counted; the text's end when it is never closed.
std::size_t command_end(const std::string& s, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open; i < s.size(); ++i) {
    if (s[i] == '{') ++depth;
    else if (s[i] == '}' && --depth == 0) return i;
  }
  return s.size();
}

void add_once(std::vector<ProgramaPlantilla>& out, ProgramaPlantilla p) {
  if (p.linia.empty()) return;
  if (std::none_of(out.begin(), out.end(), [&](const ProgramaPlantilla& q) {
        return q.linia == p.linia && q.document == p.document;
      }))
    out.push_back(std::move(p));
}

void add_program(std::vector<ProgramaPlantilla>& out, const std::string& line,
                 const std::string& cataleg) {
  ProgramaPlantilla p;
  p.linia = trim(line);
  const std::string mapped = trim(programa_del_cataleg(cataleg, p.linia));
  if (mapped != p.linia) p.cami = mapped;
  add_once(out, std::move(p));
}

}  // namespace

std::vector<std::string> programes_del_text(const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t at = text.find("{|"); at != std::string::npos; at = text.find("{|", at + 2)) {
    std::size_t k = at + 2;
    std::size_t word_end = k;
    while (word_end < text.size() && !is_blank(text[word_end]) && text[word_end] != '}' &&
           text[word_end] != '{')
      ++word_end;
    if (upper(text.substr(k, word_end - k)) != "EXECUTA") continue;
    const std::size_t end = command_end(text, at);
    std::string argument = trim(text.substr(word_end, end - word_end));
    if (!argument.empty()) out.push_back(std::move(argument));
  }
  return out;
}

std::vector<ProgramaPlantilla> programes_de_plantilla(const Template& t, const std::string& cataleg) {
  std::vector<ProgramaPlantilla> out;
  bool any_start_program = false;
  for (const std::string& piece : split(t.startProgram, '|')) {
    if (trim(piece).empty()) continue;
    any_start_program = true;
    add_program(out, piece, cataleg);
  }
  // The start file goes to the start programs as their argument.
  if (any_start_program && !trim(t.startFile).empty())
    add_once(out, {trim(t.startFile), {}, true});
  for (const std::string& line : programes_del_text(t.startKeys)) add_program(out, line, cataleg);
  for (const AreaRecord& a : t.areas)
    for (const std::string& line : programes_del_text(a.text)) add_program(out, line, cataleg);
  return out;
}

}  // namespace padix
