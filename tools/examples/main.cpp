// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// padix-examples FOLDER: writes the example templates into FOLDER with Padix's own writer
// (data/exemples holds its output, installed as share/padix/exemples).
#include <cstdio>
#include <string>

#include "files/example_templates.h"
#include "files/template_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: padix-examples FOLDER\n");
    return 2;
  }
  int failures = 0;
  for (const padix::PlantillaExemple& e : padix::plantilles_exemple()) {
    const std::string path = std::string(argv[1]) + "/" + e.file;
    if (const auto problem = padix::escriu_plantilla(e.t, path)) {
      std::fprintf(stderr, "%s: %s\n", path.c_str(), problem->c_str());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
