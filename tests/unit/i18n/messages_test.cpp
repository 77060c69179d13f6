// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "i18n/messages.h"

#include <gtest/gtest.h>

#include <set>

namespace padix {
namespace {

class Messages : public testing::Test {
 protected:
  ~Messages() override { set_language(kLanguageCatalan); }
};

TEST_F(Messages, LanguageIsSpanishOnlyForTheExactValue) {
  EXPECT_FALSE(language_is_spanish());
  for (const char* other : {"Español", "ESPANOL", "español", "ESPAÑOL ", "", "CATALA"}) {
    set_language(other);
    EXPECT_FALSE(language_is_spanish()) << other;
    EXPECT_EQ(missatge(74), "Calibrat acabat?") << other;
  }
  set_language("ESPAÑOL");
  EXPECT_TRUE(language_is_spanish());
  EXPECT_EQ(language(), "ESPAÑOL");
}

TEST_F(Messages, BothLanguages) {
  struct Case {
    int n;
    const char* catalan;
    const char* spanish;
  } cases[] = {
      {0, "Enganxar Dibuix", "Pegar Dibujo"},
      {3, "Error en llegir el fitxer ", "Error en leer el archivo "},
      {15, "Padix no troba el fitxer ", "Padix no encuentra el archivo "},
      {44, "Tots els fitxers", "Todos los ficheros"},
      {72, "No s'ha pogut iniciar el Marcam", "No se pudo iniciar el Marcam"},
      {73, "No s'ha calibrat el Marcam", "El Marcam no está calibrado."},
      {74, "Calibrat acabat?", "¿Calibrado finalizado?"},
      {109, "El fitxer ha estat modificat. Voleu enregistrar-lo?",
       "El fichero ha sido modificado. Quieres guardarlo?"},
      {115, "Prem contínuament la cantonada superior esquerra",
       "Pulse continuamente la esquina superior izquierda"},
  };
  for (const Case& c : cases) {
    set_language("CATALA");
    EXPECT_EQ(missatge(c.n), c.catalan) << c.n;
    set_language("ESPAÑOL");
    EXPECT_EQ(missatge(c.n), c.spanish) << c.n;
  }
}

TEST_F(Messages, NumbersWithoutEntryAreEmpty) {
  for (bool spanish : {false, true}) {
    for (int n : {-1, -32768, 1, 6, 7, 8, 20, 22, 34, 38, 45, 47, 71, 75, 100, 101, 104, 106, 116,
                  117, 32767})
      EXPECT_EQ(missatge(n, spanish), "") << n;
  }
  int present = 0;
  for (int n = 0; n <= 116; ++n) present += !missatge(n, false).empty();
  EXPECT_EQ(present, 27);
}

TEST_F(Messages, CaptionTableShape) {
  // The table of the Windows program comes first; the program's own captions follow it.
  const auto& t = caption_table();
  ASSERT_GE(t.size(), 177u);
  EXPECT_EQ(t.front().first, " Imp.P");
  EXPECT_EQ(t[176].first, "Y1:");
  int identity = 0;
  std::set<std::string_view> keys;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const auto& [ca, es] = t[i];
    if (i < 177) identity += ca == es;
    keys.insert(ca);
    EXPECT_FALSE(es.empty()) << ca;
    // The access key stays marked.
    EXPECT_EQ(ca.find('&') == std::string_view::npos, es.find('&') == std::string_view::npos)
        << ca;
  }
  // "Tauleta activa", "&Test de la tauleta" and "Files:" are Spanish too.
  EXPECT_EQ(identity, 68);
  EXPECT_EQ(keys.size(), t.size());
  // The further program sits between "Memòria" and "Models de pàgina".
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i].first != "Memòria") continue;
    EXPECT_EQ(t[i + 1].first, t[i + 1].second);
    EXPECT_EQ(t[i + 2].first, "Models de pàgina");
  }
}

TEST_F(Messages, Captions) {
  EXPECT_EQ(tradueix("&Desar"), "&Desar");
  set_language("ESPAÑOL");
  struct Case {
    const char* catalan;
    const char* spanish;
  } cases[] = {
      {"&Desar", "&Guardar"},         {"&Desar ...", "&Guardar ..."},
      {"&Quant al Padix...", "&Acerca de Padix..."},
      {"Tria ", "Escoge"},            {"Tria", "Tria"},
      {"Enganxar un dibuix", "Pegar un dibujo"},
      {"Temps", "Segundos"},          {"0/0 àrees", "0/0 áreas"},
      {"F1", "F1"},                   {"Padix", "Padix"},
      {"&Nou", "&Nuevo"},             {"Àrea &Màxima", "Área &Máxima"},
      {"&desar", "&desar"},           {"Ordres ", "Ordres "},
      {"", ""},                       {"Something else", "Something else"},
  };
  for (const Case& c : cases) EXPECT_EQ(tradueix(c.catalan), c.spanish) << c.catalan;
  // Back to Catalan: messages follow at once, translation stops.
  set_language("CATALA");
  EXPECT_EQ(tradueix("&Desar"), "&Desar");
  EXPECT_EQ(missatge(Msg::AlreadyRunning), "Padix ja s'està executant!");
}

}  // namespace
}  // namespace padix
