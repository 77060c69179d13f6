// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The command-line board exchange, without a window: `--import-obf OUT.pxw BOARD.obf|.obz` and
// `--export-obf OUT.obz TEMPLATE.pxw`.
#include <optional>
#include <string>
#include <vector>

namespace padix::app {

// The exit status when the arguments are one of the two commands (0 done; 2 wrong use; 1 the
// board or template was refused, with the reason on standard error); nullopt for any other
// arguments.
std::optional<int> ordre_obf(const std::vector<std::string>& args);

}  // namespace padix::app
