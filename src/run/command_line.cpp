// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "run/command_line.h"

#include "common/file_names.h"

namespace padix::run {

std::optional<OrdreInicial> llegeix_linia_ordres(const std::vector<std::string>& args,
                                                 const std::string& current_dir) {
  OrdreInicial o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i) o.cami += ' ';
    o.cami += args[i];
  }
  if (o.cami.find_first_not_of(' ') == std::string::npos) return std::nullopt;
  // "padix plantilles/joc.pxw" in a terminal means the file below the terminal's folder, not
  // below the Padix folder the template folder starts at.
  const char first = o.cami.front();
  if (!current_dir.empty() && !is_absolute_name(o.cami) && first != '\\' && first != '"')
    o.cami = join_name(current_dir, o.cami);
  // Templates name folders with "\"; paths typed on this system use "/".
  const std::size_t cut = o.cami.find_last_of("\\/");
  if (cut != std::string::npos) o.carpeta = cut == 0 ? o.cami.substr(0, 1) : o.cami.substr(0, cut);
  return o;
}

}  // namespace padix::run
