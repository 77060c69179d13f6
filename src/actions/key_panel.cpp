// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "actions/key_panel.h"

#include <algorithm>
#include <array>

#include "common/text.h"

namespace padix {

namespace {

constexpr std::array<std::string_view, kKeyPanelButtons> kTexts = {
    "{INSERT}", "{HOME}",  "{PGUP}",      "{F2}",  "{DEL}",   "{END}",  "{PGDN}", "{F3}",
    "{TAB}",    "{BS}",    "{NUMLOCK}",   "{F4}",  "{ESC}",   "{PRTSC}", "{SCROLLOCK}",
    "{F5}",     "{LEFT}",  "{UP}",        "{RIGHT}", "{+}",   "{BREAK}", "{DOWN}", "{ENTER}",
    "{F6}",     "{%}",     "{F11}",       "{F10}", "{F9}",    "{F8}",   "{F1}",   "{F7}",
};

}  // namespace

std::string_view key_panel_text(int n) {
  if (n < 1 || n > kKeyPanelButtons) return {};
  return kTexts[static_cast<std::size_t>(n - 1)];
}

KeyPanelEdit insert_at_caret(std::string_view text, int caret, std::string_view insert) {
  const std::size_t length = utf8_length(text);
  const std::size_t at = static_cast<std::size_t>(std::clamp<long long>(caret, 0, static_cast<long long>(length)));
  const std::string before = utf8_left(text, at);
  KeyPanelEdit out;
  out.text = before;
  out.text += insert;
  out.text += text.substr(before.size());
  out.caret = static_cast<int>(at + utf8_length(insert));
  return out;
}

}  // namespace padix
