// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// What the program says about launched programs, waiting and the session, in the current
// language.
#include <string>

namespace padix {

// "Esperant <program>…" on the status lines while key runs wait for its window.
std::string text_esperant(const std::string& program);
// A launched program that never showed a window in `seconds`.
std::string text_sense_finestra(const std::string& program, int seconds);
// A sound that could not be played; `why` is one of the reasons below.
enum class SoundProblem { missing, unreadable, no_output };
std::string text_so_fallit(const std::string& file, SoundProblem why);
// The speech engine refused a text.
std::string text_veu_fallida();
// Run mode is left with the finish button held, or the teacher's keys held.
std::string text_com_sortir(const std::string& keys);
// The Help menu's entry that opens the session log, and what it says when there is none yet.
std::string text_registre_menu();
std::string text_registre_buit(const std::string& path);

}  // namespace padix
