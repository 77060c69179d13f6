// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The command line: the whole argument text is the path of a template to load and run.
#include <optional>
#include <string>
#include <vector>

namespace padix::run {

struct OrdreInicial {
  std::string cami;     // the argument text (no quotes removed), made absolute
  std::string carpeta;  // the template folder it gives, or empty to keep the program's
};

// The arguments after the program name, joined by blanks as the system split them;
// nothing when there are none. A relative path names a file from `current_dir`, the folder
// the program was started in, when one is given.
std::optional<OrdreInicial> llegeix_linia_ordres(const std::vector<std::string>& args,
                                                 const std::string& current_dir = {});

}  // namespace padix::run
