// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The keymap our virtual keyboard types with: the named keys and modifiers on their usual
// keycodes, and every character a key run needs on a key of its own, so text comes out exactly
// whatever layout the user has. Plain logic over xkbcommon; sending it is the keyboard's job.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/keys_windows.h"

namespace padix::platform::wayland {

// The keysym that types a character; 0 for control characters no key types.
std::uint32_t keysym_of_char(char32_t c);
// The keysym a character of a run is typed as: with Control or Alt held a letter is a shortcut
// and names its key, so it goes lower case ("^A" is Control+A, not Control+Shift+A).
std::uint32_t keysym_to_type(char32_t c, bool control_or_alt);
// The keysym of a named key.
std::uint32_t keysym_of_key(Key k);

class OwnKeymap {
 public:
  // Where a keysym is: its keycode (xkb numbering, evdev + 8) and whether Shift gives it.
  struct Place {
    std::uint32_t keycode = 0;
    bool shifted = false;
  };
  // Modifier masks of the compiled keymap.
  struct Masks {
    std::uint32_t shift = 0, control = 0, alt = 0;
  };

  OwnKeymap();

  // Keycodes left for characters.
  std::size_t character_keys() const { return free_codes_.size(); }
  // The key a character keysym needs (a case pair shares one); 0 for named keys.
  std::uint32_t slot(std::uint32_t sym) const;
  // True when every keysym already has a key.
  bool holds(const std::set<std::uint32_t>& syms) const;
  // Gives keys to the character keysyms in `syms` that have none, taking back keys of keysyms
  // not in `syms` when the keymap is full. False (and nothing changed) when `syms` alone needs
  // more keys than there are.
  bool place(const std::set<std::uint32_t>& syms);
  std::optional<Place> find(std::uint32_t sym) const;
  std::uint32_t keycode_of(Key k) const;

  // The whole keymap as xkbcommon text, compiled and written back so the compositor needs no
  // include files of its own; empty when it cannot be compiled. Also sets masks().
  std::string text();
  const Masks& masks() const { return masks_; }

 private:
  std::map<std::uint32_t, std::uint32_t> named_;   // keysym -> keycode, fixed
  std::vector<std::uint32_t> free_codes_;          // keycodes for characters
  std::map<std::uint32_t, std::uint32_t> chars_;   // lower keysym -> keycode
  Masks masks_;
};

}  // namespace padix::platform::wayland
