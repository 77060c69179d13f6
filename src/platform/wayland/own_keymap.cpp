// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "platform/wayland/own_keymap.h"

#include <xkbcommon/xkbcommon-keysyms.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace padix::platform::wayland {

namespace {

// Named keys on the keycodes a pc105 keyboard gives them, so programs that look at keycodes
// (and XWayland's) see what a real keyboard would send.
struct Named {
  Key key;
  std::uint32_t sym;
  std::uint32_t code;
};
constexpr Named kNamed[] = {
    {Key::Enter, XKB_KEY_Return, 36},       {Key::Tab, XKB_KEY_Tab, 23},
    {Key::Escape, XKB_KEY_Escape, 9},       {Key::Backspace, XKB_KEY_BackSpace, 22},
    {Key::Break, XKB_KEY_Break, 127},       {Key::Insert, XKB_KEY_Insert, 118},
    {Key::Delete, XKB_KEY_Delete, 119},     {Key::Home, XKB_KEY_Home, 110},
    {Key::End, XKB_KEY_End, 115},           {Key::PageUp, XKB_KEY_Prior, 112},
    {Key::PageDown, XKB_KEY_Next, 117},     {Key::Left, XKB_KEY_Left, 113},
    {Key::Right, XKB_KEY_Right, 114},       {Key::Up, XKB_KEY_Up, 111},
    {Key::Down, XKB_KEY_Down, 116},         {Key::NumLock, XKB_KEY_Num_Lock, 77},
    {Key::CapsLock, XKB_KEY_Caps_Lock, 66}, {Key::ScrollLock, XKB_KEY_Scroll_Lock, 78},
    {Key::PrintScreen, XKB_KEY_Print, 107}, {Key::F1, XKB_KEY_F1, 67},
    {Key::F2, XKB_KEY_F2, 68},              {Key::F3, XKB_KEY_F3, 69},
    {Key::F4, XKB_KEY_F4, 70},              {Key::F5, XKB_KEY_F5, 71},
    {Key::F6, XKB_KEY_F6, 72},              {Key::F7, XKB_KEY_F7, 73},
    {Key::F8, XKB_KEY_F8, 74},              {Key::F9, XKB_KEY_F9, 75},
    {Key::F10, XKB_KEY_F10, 76},            {Key::F11, XKB_KEY_F11, 95},
    {Key::F12, XKB_KEY_F12, 96},            {Key::F13, XKB_KEY_F13, 191},
    {Key::F14, XKB_KEY_F14, 192},           {Key::F15, XKB_KEY_F15, 193},
    {Key::F16, XKB_KEY_F16, 194},           {Key::Shift, XKB_KEY_Shift_L, 50},
    {Key::Control, XKB_KEY_Control_L, 37},  {Key::Alt, XKB_KEY_Alt_L, 64},
};

// Keycode 8 is evdev's "no key", which some programs drop.
constexpr std::uint32_t kFirstCode = 9;
constexpr std::uint32_t kLastCode = 255;

std::string name_of(std::uint32_t sym) {
  char buf[64];
  if (xkb_keysym_get_name(sym, buf, sizeof buf) <= 0) return "NoSymbol";
  return buf;
}

// The key of a keysym: a letter shares it with its other case when the two map onto each other
// both ways (not every keysym's case mapping does).
std::uint32_t lower_of(std::uint32_t sym) {
  const std::uint32_t lower = xkb_keysym_to_lower(sym);
  return lower != sym && xkb_keysym_to_upper(lower) == sym ? lower : sym;
}
std::uint32_t upper_of(std::uint32_t lower) {
  const std::uint32_t upper = xkb_keysym_to_upper(lower);
  return upper != lower && xkb_keysym_to_lower(upper) == lower ? upper : lower;
}

struct ContextFree { void operator()(xkb_context* c) const { xkb_context_unref(c); } };
struct KeymapFree { void operator()(xkb_keymap* k) const { xkb_keymap_unref(k); } };

}  // namespace

std::uint32_t keysym_to_type(char32_t c, bool control_or_alt) {
  const std::uint32_t sym = keysym_of_char(c);
  return sym && control_or_alt ? xkb_keysym_to_lower(sym) : sym;
}

std::uint32_t keysym_of_char(char32_t c) {
  switch (c) {
    case U'\t': return XKB_KEY_Tab;
    case U'\r':
    case U'\n': return XKB_KEY_Return;
    case 0x08: return XKB_KEY_BackSpace;
    case 0x1b: return XKB_KEY_Escape;
    case 0x7f: return XKB_KEY_Delete;
    default: break;
  }
  if (c < 0x20 || (c >= 0x80 && c < 0xa0) || c > 0x10ffff || (c >= 0xd800 && c < 0xe000)) return 0;
  return xkb_utf32_to_keysym(static_cast<std::uint32_t>(c));
}

std::uint32_t keysym_of_key(Key k) {
  for (const Named& n : kNamed)
    if (n.key == k) return n.sym;
  return 0;
}

OwnKeymap::OwnKeymap() {
  std::set<std::uint32_t> used;
  for (const Named& n : kNamed) {
    named_[n.sym] = n.code;
    used.insert(n.code);
  }
  for (std::uint32_t c = kFirstCode; c <= kLastCode; ++c)
    if (!used.count(c)) free_codes_.push_back(c);
}

std::uint32_t OwnKeymap::slot(std::uint32_t sym) const { return named_.count(sym) ? 0 : lower_of(sym); }

bool OwnKeymap::holds(const std::set<std::uint32_t>& syms) const {
  return std::all_of(syms.begin(), syms.end(), [this](std::uint32_t s) { return find(s).has_value(); });
}

bool OwnKeymap::place(const std::set<std::uint32_t>& syms) {
  std::set<std::uint32_t> wanted;  // lower keysyms of characters
  for (std::uint32_t s : syms)
    if (!named_.count(s)) wanted.insert(lower_of(s));
  if (wanted.size() > free_codes_.size()) return false;
  std::set<std::uint32_t> taken;
  for (const auto& [sym, code] : chars_) taken.insert(code);
  std::vector<std::uint32_t> spare;
  for (std::uint32_t c : free_codes_)
    if (!taken.count(c)) spare.push_back(c);
  for (std::uint32_t s : wanted) {
    if (chars_.count(s)) continue;
    if (spare.empty()) {
      // Full: take back the key of a keysym this run does not need.
      auto old = std::find_if(chars_.begin(), chars_.end(),
                              [&](const auto& e) { return !wanted.count(e.first); });
      spare.push_back(old->second);
      chars_.erase(old);
    }
    chars_[s] = spare.back();
    spare.pop_back();
  }
  return true;
}

std::optional<OwnKeymap::Place> OwnKeymap::find(std::uint32_t sym) const {
  if (auto n = named_.find(sym); n != named_.end()) return Place{n->second, false};
  const std::uint32_t lower = lower_of(sym);
  auto c = chars_.find(lower);
  if (c == chars_.end()) return std::nullopt;
  return Place{c->second, lower != sym};
}

std::uint32_t OwnKeymap::keycode_of(Key k) const { return named_.at(keysym_of_key(k)); }

std::string OwnKeymap::text() {
  std::map<std::uint32_t, std::string> keys;  // keycode -> symbols clause
  for (const auto& [sym, code] : named_) keys[code] = "[ " + name_of(sym) + " ]";
  for (const auto& [lower, code] : chars_) {
    const std::uint32_t upper = upper_of(lower);
    if (upper != lower)
      keys[code] = "type = \"TWO_LEVEL\", [ " + name_of(lower) + ", " + name_of(upper) + " ]";
    else
      keys[code] = "type = \"ONE_LEVEL\", [ " + name_of(lower) + " ]";
  }
  std::string t = "xkb_keymap {\nxkb_keycodes \"padix\" {\n  minimum = 8;\n  maximum = 255;\n";
  for (const auto& [code, clause] : keys) t += "  <K" + std::to_string(code) + "> = " + std::to_string(code) + ";\n";
  t += "  indicator 1 = \"Caps Lock\";\n  indicator 2 = \"Num Lock\";\n  indicator 3 = \"Scroll Lock\";\n};\n";
  t += "xkb_types \"padix\" { include \"complete\" };\n";
  t += "xkb_compatibility \"padix\" { include \"complete\" };\n";
  t += "xkb_symbols \"padix\" {\n";
  for (const auto& [code, clause] : keys) t += "  key <K" + std::to_string(code) + "> { " + clause + " };\n";
  auto key_of = [this](std::uint32_t sym) { return "<K" + std::to_string(named_.at(sym)) + ">"; };
  t += "  modifier_map Shift { " + key_of(XKB_KEY_Shift_L) + " };\n";
  t += "  modifier_map Lock { " + key_of(XKB_KEY_Caps_Lock) + " };\n";
  t += "  modifier_map Control { " + key_of(XKB_KEY_Control_L) + " };\n";
  t += "  modifier_map Mod1 { " + key_of(XKB_KEY_Alt_L) + " };\n";
  t += "  modifier_map Mod2 { " + key_of(XKB_KEY_Num_Lock) + " };\n";
  t += "};\n};\n";

  std::unique_ptr<xkb_context, ContextFree> ctx(xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES));
  if (!ctx) return {};
  std::unique_ptr<xkb_keymap, KeymapFree> km(
      xkb_keymap_new_from_string(ctx.get(), t.c_str(), XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS));
  if (!km) return {};
  auto mask = [&](const char* name) {
    const xkb_mod_index_t i = xkb_keymap_mod_get_index(km.get(), name);
    return i == XKB_MOD_INVALID ? 0u : (1u << i);
  };
  masks_ = {mask(XKB_MOD_NAME_SHIFT), mask(XKB_MOD_NAME_CTRL), mask(XKB_MOD_NAME_ALT)};
  char* full = xkb_keymap_get_as_string(km.get(), XKB_KEYMAP_FORMAT_TEXT_V1);
  if (!full) return {};
  std::string out(full);
  std::free(full);
  return out;
}

}  // namespace padix::platform::wayland
