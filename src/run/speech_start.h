// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Start-up probe of the speech engine.
#include "actions/engine.h"

namespace padix::run {

// veu_activa becomes true only when the installation registers exactly the engine's key under
// HKEY_LOCAL_MACHINE\SOFTWARE\UPC and the library loads; every failure leaves it false.
void prepara_veu(Engine& e);

}  // namespace padix::run
