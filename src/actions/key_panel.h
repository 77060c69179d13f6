// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The editor's auxiliary key panel: 31 buttons that write key names into the area text.
#include <string>
#include <string_view>

namespace padix {

inline constexpr int kKeyPanelButtons = 31;

// Text of button n (1..31); empty for any other n.
std::string_view key_panel_text(int n);

struct KeyPanelEdit {
  std::string text;
  int caret;  // in characters
  friend bool operator==(const KeyPanelEdit&, const KeyPanelEdit&) = default;
};

// Inserts `insert` at the caret (a character position, clamped to the text) and puts the caret
// after it.
KeyPanelEdit insert_at_caret(std::string_view text, int caret, std::string_view insert);

}  // namespace padix
