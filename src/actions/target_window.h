// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The target window of key runs: the newest launched program's window still open, and the
// delivery of a key run to it.
#include <string>

#include "actions/engine.h"
#include "platform/keys_windows.h"

namespace padix {

// Title of the window that receives keys (its first 100 characters), or "|" when no launched
// window with a title is left. Dead entries of finestres_llancades are dropped for good.
std::string win_actiu_titol(Engine& e);

// A handle as finestres_llancades holds it: upper-case hexadecimal without leading zeros,
// followed by one blank.
std::string handle_entry(platform::WindowId id);

// What the launcher does with the window it found (kNotFound when none): it becomes the target
// and goes to the front of the launched list.
void registra_finestra_llancada(Engine& e, platform::WindowId id);

// Activates the window titled `title`, waits (events running, up to e.activation_wait_ms) until
// it holds the focus, and types the key run into it, returning once the keys are processed.
// When it never takes the focus nothing is sent, the running text's other key runs are
// dropped (e.keys_dropped) and Failure(invalid_argument) names the window; an unknown key name
// fails before anything is sent.
void lliura_tecles(Engine& e, const std::string& title, const std::string& run);

}  // namespace padix
