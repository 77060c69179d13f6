// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "actions/key_sequence.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "common/failure.h"
#include "common/text.h"

namespace padix {

using platform::Key;
using platform::KeyStroke;

namespace {

struct NamedKey {
  std::string_view name;
  Key key;
};

constexpr std::array<NamedKey, 33> kNames = {{
    {"ENTER", Key::Enter},       {"TAB", Key::Tab},
    {"ESC", Key::Escape},        {"BS", Key::Backspace},
    {"BREAK", Key::Break},       {"INSERT", Key::Insert},
    {"INS", Key::Insert},        {"DEL", Key::Delete},
    {"HOME", Key::Home},         {"END", Key::End},
    {"PGUP", Key::PageUp},       {"PGDN", Key::PageDown},
    {"LEFT", Key::Left},         {"RIGHT", Key::Right},
    {"UP", Key::Up},             {"DOWN", Key::Down},
    {"NUMLOCK", Key::NumLock},   {"PRTSC", Key::PrintScreen},
    {"CAPSLOCK", Key::CapsLock}, {"SCROLLLOCK", Key::ScrollLock},
    // The editor's key panel has always written it with one L.
    {"SCROLLOCK", Key::ScrollLock},
    {"F1", Key::F1},             {"F2", Key::F2},
    {"F3", Key::F3},             {"F4", Key::F4},
    {"F5", Key::F5},             {"F6", Key::F6},
    {"F7", Key::F7},             {"F8", Key::F8},
    {"F9", Key::F9},             {"F10", Key::F10},
    {"F11", Key::F11},           {"F12", Key::F12},
}};

[[noreturn]] void bad() { throw Failure(fail::invalid_argument, fail::What::bad_keys); }

// What one element types: a named key or a character, some number of times.
struct Element {
  bool is_key = false;
  Key key = Key::Enter;
  char32_t ch = 0;
  int count = 1;
};

int parse_count(std::u32string_view s) {
  if (s.empty()) bad();
  long long n = 0;
  for (char32_t c : s) {
    if (c < U'0' || c > U'9') bad();
    n = n * 10 + (c - U'0');
    if (n > kMaxKeyCount) bad();
  }
  return static_cast<int>(n);
}

Element braced(std::u32string_view content) {
  Element el;
  std::u32string_view name = content;
  if (content.size() > 1) {
    const auto blank = content.rfind(U' ');
    if (blank != std::u32string_view::npos && blank >= 1) {
      name = content.substr(0, blank);
      el.count = parse_count(content.substr(blank + 1));
      // "{LEFT  3}": blanks between a long name and its count do not count.
      while (name.size() > 1 && name.back() == U' ') name.remove_suffix(1);
    }
  }
  if (name.size() == 1) {
    el.ch = name[0];
    return el;
  }
  const std::string wanted = upper(utf8_encode(name));
  const auto it = std::find_if(kNames.begin(), kNames.end(),
                               [&](const NamedKey& k) { return k.name == wanted; });
  if (it == kNames.end()) bad();
  el.is_key = true;
  el.key = it->key;
  return el;
}

class Builder {
 public:
  // Presses the pending modifiers that are not already down; returns how many it pressed.
  std::size_t press_pending() {
    std::size_t pressed = 0;
    for (Key m : pending_) {
      if (std::find(held_.begin(), held_.end(), m) != held_.end()) continue;
      out_.push_back(KeyStroke::down(m));
      held_.push_back(m);
      ++pressed;
    }
    pending_.clear();
    return pressed;
  }

  void release(std::size_t n) {
    for (; n > 0; --n) {
      out_.push_back(KeyStroke::up(held_.back()));
      held_.pop_back();
    }
  }

  void element(const Element& el) {
    const std::size_t pressed = press_pending();
    if (out_.size() + 2 * static_cast<std::size_t>(el.count) + held_.size() > kMaxKeyStrokes) bad();
    for (int i = 0; i < el.count; ++i) {
      if (el.is_key) {
        out_.push_back(KeyStroke::down(el.key));
        out_.push_back(KeyStroke::up(el.key));
      } else {
        out_.push_back(KeyStroke::character(el.ch));
      }
    }
    release(pressed);
  }

  void modifier(Key m) {
    if (std::find(pending_.begin(), pending_.end(), m) == pending_.end()) pending_.push_back(m);
  }

  void open_group() { groups_.push_back(press_pending()); }

  void close_group() {
    if (groups_.empty()) bad();
    pending_.clear();
    release(groups_.back());
    groups_.pop_back();
  }

  std::vector<KeyStroke> finish() {
    if (!groups_.empty()) bad();
    return std::move(out_);
  }

 private:
  std::vector<KeyStroke> out_;
  std::vector<Key> held_;
  std::vector<Key> pending_;
  std::vector<std::size_t> groups_;  // modifiers each open group pressed
};

}  // namespace

std::vector<KeyStroke> parse_key_sequence(std::string_view run) {
  const std::u32string s = utf8_decode(run);
  Builder b;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char32_t c = s[i];
    switch (c) {
      case U'+': b.modifier(Key::Shift); break;
      case U'^': b.modifier(Key::Control); break;
      case U'%': b.modifier(Key::Alt); break;
      case U'(': b.open_group(); break;
      case U')': b.close_group(); break;
      case U'~': b.element({true, Key::Enter, 0, 1}); break;
      case U'}': bad();
      case U'\t': b.element({true, Key::Tab, 0, 1}); break;
      case U'\r':
        if (i + 1 < s.size() && s[i + 1] == U'\n') ++i;
        b.element({true, Key::Enter, 0, 1});
        break;
      case U'\n': b.element({true, Key::Enter, 0, 1}); break;
      case U'{': {
        // "{}}" and "{} n}": a closing brace as the name itself.
        const std::size_t from = (i + 1 < s.size() && s[i + 1] == U'}') ? i + 2 : i + 1;
        const std::size_t close = s.find(U'}', from);
        if (close == std::u32string::npos || close == i + 1) bad();
        b.element(braced(std::u32string_view(s).substr(i + 1, close - i - 1)));
        i = close;
        break;
      }
      default: b.element({false, Key::Enter, c, 1}); break;
    }
  }
  return b.finish();
}

std::vector<KeyRunPiece> talla_ordres_finestra(std::string_view run) {
  std::vector<KeyRunPiece> out;
  std::string keys;
  for (std::size_t i = 0; i < run.size(); ++i) {
    const char c = run[i];
    if (c == '{') {
      // A braced name or character is copied whole: "{%}" is a plain percent sign.
      const std::size_t close = run.find('}', i + 2);
      const std::size_t end = close == std::string_view::npos ? run.size() : close + 1;
      keys.append(run.substr(i, end - i));
      i = end - 1;
      continue;
    }
    const bool after_modifier = i > 0 && (run[i - 1] == '+' || run[i - 1] == '^' || run[i - 1] == '%');
    if (c == '%' && !after_modifier && i + 2 < run.size() && run[i + 1] == ' ') {
      std::optional<platform::WindowCommand> command;
      switch (run[i + 2]) {
        case 'r': case 'R': command = platform::WindowCommand::Restore; break;
        case 'x': case 'X': command = platform::WindowCommand::Maximize; break;
        case 'n': case 'N': command = platform::WindowCommand::Minimize; break;
        case 'c': case 'C': command = platform::WindowCommand::Close; break;
        default: break;
      }
      if (command) {
        if (!keys.empty()) out.push_back({std::move(keys), std::nullopt});
        keys.clear();
        out.push_back({{}, command});
        i += 2;
        continue;
      }
    }
    keys += c;
  }
  if (!keys.empty()) out.push_back({std::move(keys), std::nullopt});
  return out;
}

}  // namespace padix
