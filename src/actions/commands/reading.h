// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// LLEGIR (the speech engine reads a text) and LLEGEIX (the reader program reads a file).
#include <string>
#include <vector>

#include "actions/engine.h"

namespace padix {

inline constexpr const char* kReaderProgram = "padix-reader";

void ordre_llegir(Engine& e, const std::string& text);
void ordre_llegeix(Engine& e, const std::string& options);

// The reader's arguments: the options as written, the file named after "/F:" made absolute
// and kept as one argument even when it holds blanks; without "/F:" the whole text is the file.
std::vector<std::string> arguments_lector(const Engine& e, const std::string& options);

// The reader program beside the running executable.
std::string programa_lector();

}  // namespace padix
