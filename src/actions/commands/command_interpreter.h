#pragma once
// One embedded command of an area text: "{|" keyword blank argument, without its closing brace.
#include <string>

#include "actions/engine.h"

namespace padix {

void executa_ordre(Engine& e, const std::string& command_text);

// The conditional "{|SIM value {then} {else}".
void executa_condicional(Engine& e, const std::string& command_text);

}  // namespace padix
