// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "run/print_command.h"

#include <algorithm>

#include "common/text.h"

namespace padix::run {

std::optional<OrdreImpressio> llegeix_ordre_impressio(const std::vector<std::string>& args) {
  if (std::find(args.begin(), args.end(), "--print-pdf") == args.end()) return std::nullopt;
  OrdreImpressio o;
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--print-pdf" || a == "--paper" || a == "--surface") {
      if (i + 1 >= args.size()) {
        o.error = a + " needs a value";
        return o;
      }
      (a == "--print-pdf" ? o.pdf : a == "--paper" ? o.paper : o.surface) = args[++i];
    } else if (a.rfind("--paper=", 0) == 0) {
      o.paper = a.substr(8);
    } else {
      rest.push_back(a);
    }
  }
  o.paper = upper(o.paper);
  if (o.paper != "A4" && o.paper != "A3") {
    o.error = "paper " + o.paper + ": use A4 or A3";
  } else if (rest.size() != 1) {
    o.error = rest.empty() ? "no template named" : "more than one template named";
  } else {
    o.plantilla = rest.front();
  }
  return o;
}

}  // namespace padix::run
