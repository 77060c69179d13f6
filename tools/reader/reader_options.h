// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The reader's command line: "/F:" file, "/I:" language letter, "/L:" voice, "/V:" speed.
// The program starts it as "sv.exe /F:" followed directly by an author's argument text, such
// as "/I:c /L:1 /V:100 /F:conte.txt", so an option may follow an empty "/F:" with no blank
// between, and the file name (the last "/F:" that names one) may hold blanks.
#include <optional>
#include <string>
#include <vector>

namespace padix::reader {

struct Options {
  std::string file;
  std::optional<int> language;  // the code for the engine: 'c' (99) or 'e' (101)
  std::optional<int> speaker;
  std::optional<int> speed;
};

Options parse_options(const std::vector<std::string>& args);

}  // namespace padix::reader
