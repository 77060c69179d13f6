// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// An area text cut into its key runs and its embedded commands ("{|...}").
#include <string>
#include <string_view>
#include <vector>

namespace padix {

// One piece of an area text. Command texts keep their "{|" and lose their closing brace.
struct TextPiece {
  enum class Kind { Keys, Command, Tail };  // Tail: the key run after the last command
  Kind kind;
  std::string text;
  friend bool operator==(const TextPiece&, const TextPiece&) = default;
};

// Cuts an area text as executa_text runs it; empty key runs are left out.
std::vector<TextPiece> talla_text(std::string_view text);

}  // namespace padix
