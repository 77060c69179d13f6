// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// A catch-all block that goes on after a failure says what it swallowed on standard error, so
// a fault there still leaves a trace.
#include <string_view>

namespace padix {

// Call only inside a catch block: names the failure being handled and where it was caught.
void report_swallowed(std::string_view where) noexcept;

}  // namespace padix
