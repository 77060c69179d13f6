// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "actions/key_panel.h"

#include <gtest/gtest.h>

#include "actions/key_sequence.h"

namespace padix {
namespace {

TEST(KeyPanel, TableHasThirtyOneTextsTheSenderKnows) {
  EXPECT_EQ(key_panel_text(1), "{INSERT}");
  EXPECT_EQ(key_panel_text(15), "{SCROLLOCK}");
  EXPECT_EQ(key_panel_text(20), "{+}");
  EXPECT_EQ(key_panel_text(25), "{%}");
  EXPECT_EQ(key_panel_text(31), "{F7}");
  EXPECT_EQ(key_panel_text(0), "");
  EXPECT_EQ(key_panel_text(32), "");
  for (int n = 1; n <= kKeyPanelButtons; ++n)
    EXPECT_NO_THROW(parse_key_sequence(key_panel_text(n))) << n;
}

TEST(KeyPanel, InsertsAtTheCaretInCharacters) {
  struct Case {
    const char* text;
    int caret;
    KeyPanelEdit want;
  } cases[] = {
      {"", 0, {"{TAB}", 5}},
      {"abc", 0, {"{TAB}abc", 5}},
      {"abc", 1, {"a{TAB}bc", 6}},
      {"abc", 3, {"abc{TAB}", 8}},
      {"àçb", 2, {"àç{TAB}b", 7}},
      {"abc", 99, {"abc{TAB}", 8}},
      {"abc", -4, {"{TAB}abc", 5}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(insert_at_caret(c.text, c.caret, "{TAB}"), c.want) << c.text << " " << c.caret;
}

}  // namespace
}  // namespace padix
