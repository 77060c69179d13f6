// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Launched programs whose window is still to come. A launch never blocks: the program is
// started and its window is looked for as the desktop's windows change; key runs meant for it
// wait, in order, until it shows or its time runs out.
#include <string>
#include <vector>

#include "actions/engine.h"
#include "platform/keys_windows.h"

namespace padix {

// Starts the command line (its program looked up as programa_a_iniciar does), with
// `extra_args` after its own arguments, and queues the launch. Throws Failure(53) when the
// program cannot be started; nothing is queued then.
void inicia_llancament(Engine& e, const std::string& command_line,
                       const std::vector<std::string>& extra_args = {}, bool at_start = false);

// The window a pending launch opened among those open now, or kNotFound: the first new
// visible titled top-level window whose process belongs to the launch (or, where the desktop
// names programs instead, whose name is the program's); once every process of the launch has
// ended (a program that handed over to a copy already running), the first new titled window.
platform::WindowId finestra_del_llancament(Engine& e, const PendingLaunch& launch);

// Settles pending launches oldest first: one whose window showed makes it the target and
// heads the launched list; one whose time ran out is said once, naming the program, and
// counts as "no window". A launch waits for the ones before it. True while any is pending.
bool resol_llancaments(Engine& e);

// Before a key run: lets events run until every pending launch is settled (or the program is
// ending). Presses that come meanwhile wait their turn.
void espera_llancaments(Engine& e);

}  // namespace padix
