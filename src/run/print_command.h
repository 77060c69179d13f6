// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The command line that prints overlay sheets without a window:
//   padix --print-pdf OUT.pdf [--paper A4|A3] [--surface WxH] TEMPLATE.pxw
#include <optional>
#include <string>
#include <vector>

namespace padix::run {

struct OrdreImpressio {
  std::string pdf;
  std::string paper = "A4";
  std::string plantilla;
  std::string surface;  // the tablet's active surface in millimetres ("250x200"), or empty
  std::string error;  // not empty when the arguments are wrong: what to tell the user
};

// nullopt when the arguments do not ask for printing (a template to run, or none).
std::optional<OrdreImpressio> llegeix_ordre_impressio(const std::vector<std::string>& args);

inline constexpr const char* kPrintUsage =
    "usage: padix --print-pdf OUT.pdf [--paper A4|A3] [--surface WxH] TEMPLATE.pxw";

}  // namespace padix::run
