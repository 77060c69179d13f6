// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "model/area_label.h"

#include <gtest/gtest.h>

namespace padix {
namespace {

TEST(AreaLabel, KeepsTypedCharactersOnly) {
  const struct {
    const char* text;
    const char* label;
  } cases[] = {
      {"{|Sona x}hola{ENTER}", "hola"},
      {"bon dia~", "bon dia"},
      {"{|Pagina 2}", ""},
      {"{+}{{}{}}", "+{}"},
      {"{F5 3}casa{TAB}", "casa"},
      {"^(c)", "c"},
      {"pa\r\namb  tomàquet", "pa amb tomàquet"},
      {"  l·l  ", "l·l"},
      {"{|M+ 1}un{|Espera 2}dos", "undos"},
  };
  for (const auto& c : cases) EXPECT_EQ(area_label(c.text), c.label) << c.text;
}

}  // namespace
}  // namespace padix
