// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "model/area_label.h"

#include "model/text_pieces.h"

namespace padix {

namespace {

void append_space(std::string& out) {
  if (!out.empty() && out.back() != ' ') out += ' ';
}

void append_keys(std::string& out, std::string_view keys) {
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const char c = keys[i];
    switch (c) {
      case '+': case '^': case '%': case '(': case ')':
        break;  // modifiers and their groups type no character of their own
      case '~': case '\t': case '\r': case '\n': case ' ':
        append_space(out);
        break;
      case '{': {
        const std::size_t close = keys.find('}', i + 2);
        if (close == std::string_view::npos) return;  // unbalanced: nothing sensible follows
        const std::string_view name = keys.substr(i + 1, close - i - 1);
        // "{+}", "{{}" and "{}}" are the character itself; every other name is a key.
        if (name.size() == 1 || (i + 1 < keys.size() && keys[i + 1] == '}')) out += name.empty() ? "}" : name;
        i = (i + 1 < keys.size() && keys[i + 1] == '}') ? i + 2 : close;
        break;
      }
      default:
        out += c;
    }
  }
}

}  // namespace

std::string area_label(std::string_view text) {
  std::string out;
  for (const TextPiece& piece : talla_text(text)) {
    if (piece.kind == TextPiece::Kind::Command) continue;
    append_keys(out, piece.text);
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace padix
