// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// One embedded command of an area text: "{|" keyword blank argument, without its closing brace.
#include <string>
#include <string_view>
#include <vector>

#include "actions/engine.h"

namespace padix {

void executa_ordre(Engine& e, const std::string& command_text);

// Every keyword executa_ordre knows, in upper case (both languages' names); "SIM" is not
// among them: the area text hands "{|SIM" to executa_condicional.
std::vector<std::string> paraules_ordre();

// The conditional "{|SIM value {then} {else}".
void executa_condicional(Engine& e, const std::string& command_text);

// The text with its last value expression ("{|RCW }", "{|RM }", "{|TRIA [..]}", any other name)
// replaced by its value. Failure 5 when the last "{" is not followed by "|" and then "}".
std::string valor_f(Engine& e, const std::string& x);

// Replaces value expressions until no "{" or "|" is left. Bounded: a text that needs more than
// kMaxSubstitutionRounds rounds, or that has grown past kMaxSubstitutedLength and still needs
// one, is failure 28 (a clipboard holding "{|RCW }" reproduces its own expression).
std::string substitueix_valors(Engine& e, std::string a);
inline constexpr int kMaxSubstitutionRounds = 256;
inline constexpr std::size_t kMaxSubstitutedLength = 4u << 20;

// A random choice from "[a#b#c]" (text), "[1#2#3]" (one of the numbers, as a whole number)
// or "[lo#hi]" (lo up to hi - 1). Reseeds from the clock at every call.
std::string tria(Engine& e, std::string_view list);

// The argument text's file name made absolute by the path rule (second character ":" or a
// leading "/"; otherwise the template folder), in the program's own notation.
std::string nom_absolut(const Engine& e, const std::string& name);

}  // namespace padix
