// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// A template as an Open Board Format set (.obz): each page a board whose buttons are the
// page's areas at their places, with labels, pictures and colours; every Padix detail kept in
// ext_padix_ fields so importing the set again gives the same areas, texts and looks.
#include <optional>
#include <string>
#include <vector>

#include "common/path_resolver.h"
#include "model/template.h"

namespace padix::obf {

struct ExportedSet {
  std::string bytes;                  // the .obz
  std::vector<std::string> warnings;  // pictures that could not be read and were left out
};

// The set for a template whose pictures are found from t.folder. nullopt when the archive
// cannot be made.
std::optional<ExportedSet> exporta_obz(const PathResolver& paths, const Template& t);

// `padix --export-obf OUT.obz TEMPLATE.pxw`; nullopt on success, else the message. Warnings go
// to `warnings`.
std::optional<std::string> exporta_fitxer_obf(const PathResolver& paths, const std::string& out_obz,
                                              const std::string& template_path,
                                              std::vector<std::string>& warnings);

}  // namespace padix::obf
