// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "files/example_templates.h"

#include <utility>

namespace padix {

namespace {

AreaRecord area(int x0, int y0, int x1, int y1, int page, std::string text) {
  AreaRecord a;
  a.x0 = static_cast<i16>(x0), a.y0 = static_cast<i16>(y0);
  a.x1 = static_cast<i16>(x1), a.y1 = static_cast<i16>(y1);
  a.page = static_cast<i16>(page);
  a.text = std::move(text);
  return a;
}

// A board of words in a grid of `cols` columns on page 1, each typing its word and a space.
Template word_board(const std::string& description, const std::vector<std::string>& words, int cols) {
  Template t;
  t.fileName = kUntitled;
  t.description = description;
  t.formatVersion = 2;
  const int rows = (static_cast<int>(words.size()) + cols - 1) / cols;
  const int w = 119 / cols, h = 119 / rows;
  for (std::size_t k = 0; k < words.size(); ++k) {
    const int c = static_cast<int>(k) % cols, r = static_cast<int>(k) / cols;
    t.areas.push_back(area(c * w, r * h, c * w + w - 1, r * h + h - 1, 1, words[k] + " "));
  }
  return t;
}

}  // namespace

std::vector<PlantillaExemple> plantilles_exemple() {
  std::vector<PlantillaExemple> out;
  // No start program: the keys go to the window that has the focus, whatever the desktop.
  out.push_back({"paraules.pxw",
                 word_board("Tauler de paraules: cada àrea escriu la seva paraula.",
                            {"jo", "tu", "vull", "menjar", "beure", "jugar", "mama", "papa",
                             "sí", "no", "gràcies", "adéu"},
                            4)});
  out.push_back({"palabras.pxw",
                 word_board("Tablero de palabras: cada área escribe su palabra.",
                            {"yo", "tú", "quiero", "comer", "beber", "jugar", "mamá", "papá",
                             "sí", "no", "gracias", "adiós"},
                            4)});
  {
    // The letters in alphabetical order, then space, full stop, delete and Enter.
    std::vector<std::string> keys;
    for (char c = 'a'; c <= 'z'; ++c) keys.emplace_back(1, c);
    Template t = word_board("Teclat de lletres en ordre alfabètic.", keys, 6);
    for (AreaRecord& a : t.areas) a.text.pop_back();  // a letter, no space after it
    const int top = 100;
    t.areas.push_back(area(0, top, 59, 119, 1, " "));
    t.areas.push_back(area(60, top, 79, 119, 1, "."));
    t.areas.push_back(area(80, top, 99, 119, 1, "{BS}"));
    t.areas.push_back(area(100, top, 119, 119, 1, "{ENTER}"));
    // The letter rows end above the bottom row.
    for (std::size_t k = 0; k < 26; ++k) {
      AreaRecord& a = t.areas[k];
      const int r = static_cast<int>(k) / 6;
      a.y0 = static_cast<i16>(r * 20);
      a.y1 = static_cast<i16>(r * 20 + 19);
    }
    out.push_back({"lletres.pxw", std::move(t)});
  }
  {
    // Two pages: what I want, and how I feel; each area says its word aloud and types it, and
    // a corner goes to the other page.
    Template t;
    t.fileName = kUntitled;
    t.description = "Dues pàgines amb veu: cada àrea diu i escriu la seva paraula; "
                    "la cantonada canvia de pàgina.";
    t.formatVersion = 2;
    t.pageCount = 2;
    t.voiceLanguage = 0;
    t.voiceSpeed = 120;
    const char* const page1[] = {"aigua", "menjar", "dormir", "jugar"};
    const char* const page2[] = {"content", "trist", "cansat", "malalt"};
    for (int p = 1; p <= 2; ++p) {
      for (int k = 0; k < 4; ++k) {
        const std::string word = p == 1 ? page1[k] : page2[k];
        const int c = k % 2, r = k / 2;
        t.areas.push_back(area(c * 60, r * 50, c * 60 + 59, r * 50 + 49, p,
                               "{|Llegir " + word + "}" + word + " "));
      }
      t.areas.push_back(area(0, 100, 119, 119, p, p == 1 ? "{|Pagina 2}" : "{|Pagina 1}"));
    }
    out.push_back({"dues-pagines.pxw", std::move(t)});
  }
  return out;
}

}  // namespace padix
