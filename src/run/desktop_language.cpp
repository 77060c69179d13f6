// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "run/desktop_language.h"

#include <cstdlib>

namespace padix::run {

std::string idioma_del_locale(const std::string& locale) {
  // The language is what comes before the territory, the code set and the modifier.
  const std::string language = locale.substr(0, locale.find_first_of("_.@"));
  return language == "es" ? "ESPAÑOL" : "CATALA";
}

std::string locale_dels_missatges() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(name);
    if (v && *v) return v;
  }
  return {};
}

std::string idioma_de_l_escriptori() { return idioma_del_locale(locale_dels_missatges()); }

}  // namespace padix::run
