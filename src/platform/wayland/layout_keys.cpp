// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "platform/wayland/layout_keys.h"

#include <xkbcommon/xkbcommon-keysyms.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/wayland/own_keymap.h"

namespace padix::platform::wayland {

namespace {

std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

struct ContextFree { void operator()(xkb_context* c) const { xkb_context_unref(c); } };
struct KeymapFree { void operator()(xkb_keymap* k) const { xkb_keymap_unref(k); } };

// Fewer modifiers first: a keysym on several keys is typed the plainest way.
int cost(const LayoutKeys::Press& p) { return (p.shift ? 1 : 0) + (p.level3 ? 2 : 0); }

// Latin-1 letters made with a dead accent key: the letter, its accent, its plain letter.
struct Accented {
  char32_t ch;
  std::uint32_t dead;
  char base;
};
constexpr Accented kAccented[] = {
    {0xe0, XKB_KEY_dead_grave, 'a'},      {0xe8, XKB_KEY_dead_grave, 'e'},      {0xec, XKB_KEY_dead_grave, 'i'},
    {0xf2, XKB_KEY_dead_grave, 'o'},      {0xf9, XKB_KEY_dead_grave, 'u'},      {0xe1, XKB_KEY_dead_acute, 'a'},
    {0xe9, XKB_KEY_dead_acute, 'e'},      {0xed, XKB_KEY_dead_acute, 'i'},      {0xf3, XKB_KEY_dead_acute, 'o'},
    {0xfa, XKB_KEY_dead_acute, 'u'},      {0xfd, XKB_KEY_dead_acute, 'y'},      {0xe2, XKB_KEY_dead_circumflex, 'a'},
    {0xea, XKB_KEY_dead_circumflex, 'e'}, {0xee, XKB_KEY_dead_circumflex, 'i'}, {0xf4, XKB_KEY_dead_circumflex, 'o'},
    {0xfb, XKB_KEY_dead_circumflex, 'u'}, {0xe4, XKB_KEY_dead_diaeresis, 'a'},  {0xeb, XKB_KEY_dead_diaeresis, 'e'},
    {0xef, XKB_KEY_dead_diaeresis, 'i'},  {0xf6, XKB_KEY_dead_diaeresis, 'o'},  {0xfc, XKB_KEY_dead_diaeresis, 'u'},
    {0xe3, XKB_KEY_dead_tilde, 'a'},      {0xf1, XKB_KEY_dead_tilde, 'n'},      {0xf5, XKB_KEY_dead_tilde, 'o'},
    {0xe7, XKB_KEY_dead_cedilla, 'c'},
};

}  // namespace

LayoutNames parse_default_keyboard(const std::string& text) {
  LayoutNames n;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    const auto eq = line.find('=');
    if (eq == std::string::npos || line.starts_with("#")) continue;
    const std::string key = line.substr(0, eq);
    std::string value = line.substr(eq + 1);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    if (key == "XKBLAYOUT") n.layout = value;
    else if (key == "XKBVARIANT") n.variant = value;
    else if (key == "XKBMODEL") n.model = value;
    else if (key == "XKBOPTIONS") n.options = value;
  }
  return n;
}

LayoutNames active_layout_names() {
  if (!env("XKB_DEFAULT_LAYOUT").empty())
    return {env("XKB_DEFAULT_LAYOUT"), env("XKB_DEFAULT_VARIANT"), env("XKB_DEFAULT_MODEL"), env("XKB_DEFAULT_OPTIONS")};
  std::ifstream in("/etc/default/keyboard");
  std::stringstream ss;
  ss << in.rdbuf();
  LayoutNames n = parse_default_keyboard(ss.str());
  if (n.layout.empty()) n = {"us", "", "", ""};
  return n;
}

LayoutKeys::LayoutKeys(const LayoutNames& names) {
  std::unique_ptr<xkb_context, ContextFree> ctx(xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES));
  if (!ctx) return;
  // Only the first layout of a list: the group the keyboard starts in.
  const std::string layout = names.layout.substr(0, names.layout.find(','));
  const std::string variant = names.variant.substr(0, names.variant.find(','));
  const xkb_rule_names rmlvo{"evdev", names.model.empty() ? nullptr : names.model.c_str(), layout.c_str(),
                             variant.empty() ? nullptr : variant.c_str(),
                             names.options.empty() ? nullptr : names.options.c_str()};
  std::unique_ptr<xkb_keymap, KeymapFree> km(xkb_keymap_new_from_names(ctx.get(), &rmlvo, XKB_KEYMAP_COMPILE_NO_FLAGS));
  if (!km) return;
  const xkb_mod_index_t shift = xkb_keymap_mod_get_index(km.get(), XKB_MOD_NAME_SHIFT);
  const xkb_mod_index_t mod5 = xkb_keymap_mod_get_index(km.get(), "Mod5");
  const xkb_mod_mask_t known = (1u << shift) | (mod5 == XKB_MOD_INVALID ? 0u : (1u << mod5));
  for (xkb_keycode_t kc = xkb_keymap_min_keycode(km.get()); kc <= xkb_keymap_max_keycode(km.get()); ++kc) {
    // The keys of an ordinary pc105 keyboard: higher codes are media and vendor keys, whose
    // symbols (EuroSign on KEY_EURO) many programs never see typed.
    if (kc < 8 || kc - 8 >= 128) continue;
    const xkb_level_index_t levels = xkb_keymap_num_levels_for_key(km.get(), kc, 0);
    for (xkb_level_index_t level = 0; level < levels; ++level) {
      const xkb_keysym_t* syms = nullptr;
      if (xkb_keymap_key_get_syms_by_level(km.get(), kc, 0, level, &syms) != 1) continue;
      xkb_mod_mask_t masks[8];
      const std::size_t n = xkb_keymap_key_get_mods_for_level(km.get(), kc, 0, level, masks, 8);
      for (std::size_t i = 0; i < n; ++i) {
        if (masks[i] & ~known) continue;  // needs a modifier we do not press
        Press p{kc - 8, (masks[i] & (1u << shift)) != 0, mod5 != XKB_MOD_INVALID && (masks[i] & (1u << mod5)) != 0};
        auto it = presses_.find(syms[0]);
        if (it == presses_.end() || cost(p) < cost(it->second)) presses_[syms[0]] = p;
        break;
      }
    }
  }
  ok_ = true;
}

std::optional<LayoutKeys::Press> LayoutKeys::find(std::uint32_t sym) const {
  auto it = presses_.find(sym);
  if (it == presses_.end()) return std::nullopt;
  return it->second;
}

}  // namespace padix::platform::wayland

namespace padix::platform::wayland {

std::vector<LayoutKeys::Press> LayoutKeys::presses_for(char32_t c) const {
  const std::uint32_t sym = keysym_of_char(c);
  if (!sym) return {};
  if (auto p = find(sym)) return {*p};
  // Upper-case accented letters are the lower-case ones with Shift on the plain letter.
  const bool upper = c >= 0xc0 && c <= 0xde && c != 0xd7;
  const char32_t lower = upper ? c + 0x20 : c;
  for (const Accented& a : kAccented) {
    if (a.ch != lower) continue;
    const auto dead = find(a.dead);
    const auto base = find(xkb_utf32_to_keysym(static_cast<std::uint32_t>(upper ? a.base - 0x20 : a.base)));
    if (dead && base) return {*dead, *base};
  }
  return {};
}

}  // namespace padix::platform::wayland
