// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "model/text_pieces.h"

namespace padix {

std::vector<TextPiece> talla_text(std::string_view t) {
  std::vector<TextPiece> out;
  constexpr auto npos = std::string_view::npos;
  for (;;) {
    const std::size_t p = t.find("{|");
    if (p == npos) break;
    // The closing brace: every "{" met on the way needs one more "}".
    std::size_t e = t.find('}', p + 1);
    std::size_t q = p;
    while (e != npos) {
      const std::size_t open = t.find('{', q + 1);
      if (open == npos || open > e) break;
      q = open;
      e = t.find('}', e + 1);
    }
    if (p > 0) out.push_back({TextPiece::Kind::Keys, std::string(t.substr(0, p))});
    if (e == npos) {
      out.push_back({TextPiece::Kind::Command, std::string(t.substr(p))});
      return out;
    }
    out.push_back({TextPiece::Kind::Command, std::string(t.substr(p, e - p))});
    t.remove_prefix(e + 1);
  }
  if (!t.empty()) out.push_back({TextPiece::Kind::Tail, std::string(t)});
  return out;
}

}  // namespace padix
