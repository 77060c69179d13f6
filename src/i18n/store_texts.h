// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The message when a registry store file that could not be read was set aside.
#include <string>

namespace padix {

std::string text_registre_apartat(const std::string& file, const std::string& set_aside);

}  // namespace padix
