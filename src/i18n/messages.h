// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Numbered messages and caption translation, in Catalan and Spanish.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "i18n/message_names.h"

namespace padix {

inline constexpr std::string_view kLanguageCatalan = "CATALA";
inline constexpr std::string_view kLanguageSpanish = "ESPAÑOL";  // exactly this means Spanish

// The current language as read from PADIX.INI (UTF-8); any value other than "ESPAÑOL" is
// Catalan. Catalan until set.
void set_language(std::string_view value);
const std::string& language();
bool language_is_spanish();
// The text in the current language, given both.
inline std::string en_idioma(std::string_view ca, std::string_view es) {
  return std::string(language_is_spanish() ? es : ca);
}

// Text of message n in the current language; empty for numbers without an entry.
std::string missatge(int n);
// Message n in a given language, whatever the current one is.
std::string missatge(int n, bool spanish);
inline std::string missatge(Msg m) { return missatge(number_of(m)); }
inline std::string missatge(Msg m, bool spanish) { return missatge(number_of(m), spanish); }

// The Spanish caption of a Catalan one when the language is Spanish; otherwise, or when the
// caption has no entry, the caption itself. Keys match exactly.
std::string tradueix(std::string_view caption);

// The caption table in order: (Catalan, Spanish).
const std::vector<std::pair<std::string_view, std::string_view>>& caption_table();

}  // namespace padix
