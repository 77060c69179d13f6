// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The words shown with a failure's code: what failed, in the current language, and the name it
// concerned ("53: no s'ha trobat el programa mousepad").
#include <string>
#include <string_view>

#include "common/failure.h"

namespace padix {

// "<code>: <what failed> <name>"; without a name, "<code>: <what failed>".
std::string text_fallada(int code, fail::What what, std::string_view subject, bool spanish);
std::string text_fallada(int code, fail::What what, std::string_view subject);

// A name fit to show in a message: valid UTF-8, control characters as blanks, and a long name
// cut in the middle with "…" so both its start and its end stay readable.
std::string nom_visible(std::string_view name, std::size_t max_chars = 80);

}  // namespace padix
