// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Running an area: the press point to its area, the clip file to the clipboard, and the area
// text cut into key runs and embedded commands.
#include <string>
#include <string_view>
#include <vector>

#include "actions/engine.h"
#include "common/failure.h"
#include "model/text_pieces.h"

namespace padix {

// Runs the area under e.state.punt_pendent_{x,y}, if the repeat rule lets it. Never throws:
// what fails is shown in the "Padix" code box.
// While a wait runs (a launched window, activation) the press is kept and runs after the
// running one, in the order presses came.
void activa_area(Engine& e);

// Runs the presses kept while a wait was running, oldest first.
void executa_pendents(Engine& e);

// Texts running texts without end: nested deeper than kMaxTextNesting, or more than
// kMaxTextRuns texts under one outermost text. It stops the whole chain, not just one step, and
// is shown once (code 28) by the outermost text.
class RunawayText : public Failure {
 public:
  RunawayText() : Failure(fail::nesting_too_deep) {}
};

// Runs an area text. A failure inside a step is shown in the "Padix" code box and execution
// goes on with the next step. Called from outside any running text it throws nothing
// (beyond out of memory); from inside one it may throw RunawayText.
void executa_text(Engine& e, const std::string& text);

// The box of a failure inside a running text: its code, what failed in the user's language and
// the name it concerned; `piece` (the key run or command that failed) stands in for a name
// when the failure carries none.
void mostra_fallada(Engine& e, const Failure& f, std::string_view piece = {});
void mostra_fallada(Engine& e, int code);

// An area's file name made absolute (template folder for relative names) and mapped onto a
// local file.
std::string fitxer_absolut(const Engine& e, const std::string& name);

// The bytes of a file an area names (a clip file, a command's file): failure 53 when it does
// not exist, 75 when it is not an ordinary file or cannot be read, 7 when it is too large.
std::string llegeix_fitxer(const std::string& path);

}  // namespace padix
