// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Words a teacher reads: the captions and messages once mistyped, in both languages.
#include <gtest/gtest.h>

#include <string>

#include "i18n/messages.h"

namespace padix {
namespace {

TEST(CaptionWords, SpanishAndCatalanAsWritten) {
  const struct {
    const char* catalan;
    const char* spanish;
  } cases[] = {
      {"Enganxar un dibuix", "Pegar un dibujo"},
      {"Ordres", "Órdenes"},
      {"&Ordres", "Ó&rdenes"},
      {"Ratolí", "Ratón"},
      {"&Pàgina", "&Página"},
      {"0/0 pàgines", "0/0 páginas"},
      {"Models de pàgina", "Modelos de página"},
      {"Inserir abans", "Insertar antes"},
      {"Inserir després", "Insertar después"},
      {"Síntesi de veu UPCTV", "Síntesis de voz UPCTV"},
      {"Configuració i test", "Configuración y test"},
      {"Con&figuració i test", "Con&figuración y test"},
  };
  set_language(kLanguageSpanish);
  for (const auto& c : cases) EXPECT_EQ(tradueix(c.catalan), c.spanish) << c.catalan;
  EXPECT_EQ(missatge(Msg::TabletNotFound), "No se localiza la tableta");
  EXPECT_EQ(missatge(Msg::MarcamNotStarted), "No se pudo iniciar el Marcam");
  set_language(kLanguageCatalan);
  for (const auto& c : cases) EXPECT_EQ(tradueix(c.catalan), c.catalan);
  EXPECT_EQ(missatge(Msg::TabletNotFound), "No es localitza la tauleta");
}

}  // namespace
}  // namespace padix
