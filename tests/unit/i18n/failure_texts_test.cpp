// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The words shown with a failure's code, in both languages, and names made fit to show.
#include <gtest/gtest.h>

#include "common/text.h"
#include "i18n/failure_texts.h"

namespace padix {
namespace {

using fail::What;

TEST(FailureTexts, CodeThenWhatFailedThenTheName) {
  struct Case {
    int code;
    What what;
    const char* subject;
    const char* catalan;
    const char* spanish;
  };
  const Case cases[] = {
      {53, What::program_missing, "mousepad", "53: no s'ha trobat el programa mousepad",
       "53: no se ha encontrado el programa mousepad"},
      {53, What::file_missing, "/home/mestra/so.wav", "53: no s'ha trobat el fitxer /home/mestra/so.wav",
       "53: no se ha encontrado el archivo /home/mestra/so.wav"},
      {75, What::file_unreadable, "/root/x.txt", "75: no es pot llegir el fitxer /root/x.txt",
       "75: no se puede leer el archivo /root/x.txt"},
      {481, What::picture_unreadable, "gat.gif", "481: no es pot obrir com a imatge el fitxer gat.gif",
       "481: no se puede abrir como imagen el archivo gat.gif"},
      {5, What::bad_keys, "x{FI}", "5: seqüència de tecles incorrecta x{FI}",
       "5: secuencia de teclas incorrecta x{FI}"},
      {5, What::window_not_active, "Writer", "5: no s'ha pogut activar la finestra Writer",
       "5: no se ha podido activar la ventana Writer"},
      // Without a kind of its own the code's wording is used, and the name may be the command.
      {13, What::none, "{|Pagina dos}", "13: calia un número {|Pagina dos}",
       "13: se esperaba un número {|Pagina dos}"},
      {6, What::none, "", "6: número fora de límits (-32768 a 32767)",
       "6: número fuera de límites (-32768 a 32767)"},
      {28, What::none, "", "28: massa textos que s'executen l'un dins l'altre",
       "28: demasiados textos que se ejecutan uno dentro del otro"},
      {51, What::none, "", "51: error intern de Padix", "51: error interno de Padix"},
      {999, What::none, "", "999: error", "999: error"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text_fallada(c.code, c.what, c.subject, false), c.catalan);
    EXPECT_EQ(text_fallada(c.code, c.what, c.subject, true), c.spanish);
  }
}

TEST(FailureTexts, NamesStayValidTextAndLongOnesKeepBothEnds) {
  // Control characters and bytes that are no UTF-8 never reach the box as they are.
  EXPECT_EQ(nom_visible("a\tb\r\nc"), "a b  c");
  EXPECT_EQ(utf8_decode(nom_visible("fitxer\xE9.txt")), U"fitxer\uFFFD.txt");

  std::string folder;
  for (int i = 0; i < 40; ++i) folder += "/carpeta" + std::to_string(i);
  const std::string path = folder + "/Àudio del conte.wav";
  const std::string shown = nom_visible(path);
  EXPECT_EQ(utf8_length(shown), 80u);
  EXPECT_EQ(shown.rfind("/carpeta0/", 0), 0u) << shown;
  EXPECT_NE(shown.find("…"), std::string::npos);
  EXPECT_TRUE(shown.ends_with("/Àudio del conte.wav")) << shown;
  // Characters are never cut in half.
  std::string many;
  for (int i = 0; i < 100; ++i) many += "àé";
  EXPECT_EQ(utf8_decode(nom_visible(many)).find(U'\uFFFD'), std::u32string::npos);
  EXPECT_EQ(nom_visible("curt.txt"), "curt.txt");

  // The whole message holds the cut name.
  const std::string text = text_fallada(53, What::file_missing, path, false);
  EXPECT_EQ(text, "53: no s'ha trobat el fitxer " + shown);
}

}  // namespace
}  // namespace padix
