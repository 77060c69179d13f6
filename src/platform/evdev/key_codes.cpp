// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "platform/evdev/key_codes.h"

#include <linux/input-event-codes.h>

namespace padix::platform::evdev {

int kernel_key_code(Key k) {
  switch (k) {
    case Key::Enter: return KEY_ENTER;
    case Key::Tab: return KEY_TAB;
    case Key::Escape: return KEY_ESC;
    case Key::Backspace: return KEY_BACKSPACE;
    case Key::Break: return KEY_PAUSE;
    case Key::Insert: return KEY_INSERT;
    case Key::Delete: return KEY_DELETE;
    case Key::Home: return KEY_HOME;
    case Key::End: return KEY_END;
    case Key::PageUp: return KEY_PAGEUP;
    case Key::PageDown: return KEY_PAGEDOWN;
    case Key::Left: return KEY_LEFT;
    case Key::Right: return KEY_RIGHT;
    case Key::Up: return KEY_UP;
    case Key::Down: return KEY_DOWN;
    case Key::NumLock: return KEY_NUMLOCK;
    case Key::CapsLock: return KEY_CAPSLOCK;
    case Key::ScrollLock: return KEY_SCROLLLOCK;
    case Key::PrintScreen: return KEY_SYSRQ;
    case Key::F1: return KEY_F1;
    case Key::F2: return KEY_F2;
    case Key::F3: return KEY_F3;
    case Key::F4: return KEY_F4;
    case Key::F5: return KEY_F5;
    case Key::F6: return KEY_F6;
    case Key::F7: return KEY_F7;
    case Key::F8: return KEY_F8;
    case Key::F9: return KEY_F9;
    case Key::F10: return KEY_F10;
    case Key::F11: return KEY_F11;
    case Key::F12: return KEY_F12;
    case Key::F13: return KEY_F13;
    case Key::F14: return KEY_F14;
    case Key::F15: return KEY_F15;
    case Key::F16: return KEY_F16;
    case Key::Shift: return KEY_LEFTSHIFT;
    case Key::Control: return KEY_LEFTCTRL;
    case Key::Alt: return KEY_LEFTALT;
  }
  return 0;
}

std::optional<int> evdev_key_code(const KeyStroke& key) {
  if (key.kind != KeyStroke::Kind::Char) {
    const int code = kernel_key_code(key.key);
    if (code == 0) return std::nullopt;
    return code;
  }
  // The letters and digits where a US keyboard has them: switch interfaces send these.
  static const int letters[] = {KEY_A, KEY_B, KEY_C, KEY_D, KEY_E, KEY_F, KEY_G, KEY_H, KEY_I,
                                KEY_J, KEY_K, KEY_L, KEY_M, KEY_N, KEY_O, KEY_P, KEY_Q, KEY_R,
                                KEY_S, KEY_T, KEY_U, KEY_V, KEY_W, KEY_X, KEY_Y, KEY_Z};
  static const int digits[] = {KEY_0, KEY_1, KEY_2, KEY_3, KEY_4, KEY_5, KEY_6, KEY_7, KEY_8, KEY_9};
  const char32_t c = key.ch;
  if (c >= U'a' && c <= U'z') return letters[c - U'a'];
  if (c >= U'A' && c <= U'Z') return letters[c - U'A'];
  if (c >= U'0' && c <= U'9') return digits[c - U'0'];
  if (c == U' ') return KEY_SPACE;
  return std::nullopt;
}

}  // namespace padix::platform::evdev
