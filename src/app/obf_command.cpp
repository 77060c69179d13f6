// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "app/obf_command.h"

#include <cstdio>

#include "files/obf/obf_export.h"
#include "files/obf/obf_import.h"

namespace padix::app {

std::optional<int> ordre_obf(const std::vector<std::string>& args) {
  if (args.empty() || (args[0] != "--import-obf" && args[0] != "--export-obf")) return std::nullopt;
  if (args.size() != 3) {
    std::fprintf(stderr,
                 "padix: use  padix --import-obf OUT.pxw BOARD.obf|BOARD.obz\n"
                 "        or  padix --export-obf OUT.obz TEMPLATE.pxw\n");
    return 2;
  }
  std::optional<std::string> problem;
  if (args[0] == "--import-obf") {
    int removed = 0;
    problem = obf::importa_fitxer_obf(args[1], args[2], false, &removed);
    if (!problem && removed > 0)
      std::fprintf(stderr, "padix: warning: %d buttons would start programs; those commands were left out\n", removed);
  } else {
    std::vector<std::string> warnings;
    // From the command line: the template's names are found as written, without the drives of
    // PADIX.INI.
    problem = obf::exporta_fitxer_obf(PathResolver(), args[1], args[2], warnings);
    for (const std::string& w : warnings) std::fprintf(stderr, "padix: warning: %s\n", w.c_str());
  }
  if (problem) {
    std::fprintf(stderr, "padix: %s\n", problem->c_str());
    return 1;
  }
  return 0;
}

}  // namespace padix::app
