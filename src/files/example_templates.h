// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The example templates installed with Padix (share/padix/exemples): made here with the
// program's own model and written by its own template writer, so they always open as the
// program saves them.
#include <string>
#include <vector>

#include "model/template.h"

namespace padix {

struct PlantillaExemple {
  std::string file;  // the file name in the examples folder
  Template t;
};

std::vector<PlantillaExemple> plantilles_exemple();

inline constexpr const char* kCarpetaExemples = "exemples";

}  // namespace padix
