// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The interface language when PADIX.INI names none: the desktop's. A Spanish locale (es, es_ES,
// es_MX.UTF-8...) gives Spanish; every other one, Catalan included, gives Catalan.
#include <string>

namespace padix::run {

// "ESPAÑOL" or "CATALA" for a locale name as the environment holds it.
std::string idioma_del_locale(const std::string& locale);

// The locale that names the language of messages: LC_ALL, else LC_MESSAGES, else LANG (the
// first that is set and not empty); empty when none is.
std::string locale_dels_missatges();

// idioma_del_locale(locale_dels_missatges()).
std::string idioma_de_l_escriptori();

}  // namespace padix::run
