// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The key-sequence language of key runs, turned into keystrokes for the key sender.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keys_windows.h"

namespace padix {

// Largest count a braced name may carry ("{LEFT 3}"); larger counts are a failure rather than
// minutes of typing.
inline constexpr int kMaxKeyCount = 1000;
// Largest number of strokes one key run may produce.
inline constexpr std::size_t kMaxKeyStrokes = 1000000;

// Parses a whole key run before anything is sent.
//
// - Ordinary characters are typed as characters; "~" is Enter; a line break (CR, LF or CR LF)
//   is one Enter and a tab character the Tab key.
// - "+" "^" "%" hold Shift, Control and Alt for the next key or parenthesised group; they
//   combine, a repeated one is held once, and every Down gets its Up, last pressed first.
// - "{NAME}" and "{NAME n}": names in any case; a single character in braces is that character
//   ("{+}", "{{}", "{}}", "{a 3}"). A count of 0 types nothing.
// - A modifier with nothing after it (end of the run, or just before ")") is dropped.
// - An unknown name, a bad count, a count above kMaxKeyCount, more than kMaxKeyStrokes strokes,
//   a lone "}" or an unbalanced brace or parenthesis throws Failure(invalid_argument).
std::vector<platform::KeyStroke> parse_key_sequence(std::string_view run);

// A key run cut at the window-menu gestures of Windows: "% r", "% x", "% n" and "% c" (Alt+Space,
// then the letter of Restore, Maximize, Minimize or Close, in either case). On this desktop
// Alt+Space opens the window manager's own menu, so these become window commands; any other
// use of Alt+Space, one after another modifier ("+% r") or inside braces stays keys.
struct KeyRunPiece {
  std::string keys;                              // keys to type, when no command
  std::optional<platform::WindowCommand> command;
};
std::vector<KeyRunPiece> talla_ordres_finestra(std::string_view run);

}  // namespace padix
