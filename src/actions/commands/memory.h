// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The memory register `memoria`: CM, M+, M-, RM (the conditional SIM is executa_condicional).
#include <string>

#include "actions/engine.h"

namespace padix {

void memoria_esborra(Engine& e);                          // CM
void memoria_suma(Engine& e, const std::string& a);       // M+: adds, or appends text
void memoria_resta(Engine& e, const std::string& a);      // M-: subtracts; text is left alone
void memoria_recupera(Engine& e);                         // RM: types the register

}  // namespace padix
