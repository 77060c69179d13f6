// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Texts of the composed sheet, the area looks and board exchange, in Catalan and Spanish.
#include <string>

namespace padix {

// A companion looks file that cannot be used: the template opens without it.
std::string text_aspecte_danyat(const std::string& file, const std::string& why);
// The looks file could not be written beside a template that was saved.
std::string text_aspecte_no_desat(const std::string& file, const std::string& why);
// A caption in the current language: (Catalan, Spanish).
std::string text_full(const char* catalan, const char* spanish);

}  // namespace padix
