// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "platform/x11/x11_keys_windows.h"
#include "platform/x11/x11_switch_keys.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace padix::platform::x11 {
namespace {

using namespace std::chrono_literals;

constexpr unsigned long kUnicodeKeysymBase = 0x01000000;

unsigned long keysym_of_key(Key k) {
  switch (k) {
    case Key::Enter: return XK_Return;
    case Key::Tab: return XK_Tab;
    case Key::Escape: return XK_Escape;
    case Key::Backspace: return XK_BackSpace;
    case Key::Break: return XK_Break;
    case Key::Insert: return XK_Insert;
    case Key::Delete: return XK_Delete;
    case Key::Home: return XK_Home;
    case Key::End: return XK_End;
    case Key::PageUp: return XK_Prior;
    case Key::PageDown: return XK_Next;
    case Key::Left: return XK_Left;
    case Key::Right: return XK_Right;
    case Key::Up: return XK_Up;
    case Key::Down: return XK_Down;
    case Key::NumLock: return XK_Num_Lock;
    case Key::CapsLock: return XK_Caps_Lock;
    case Key::ScrollLock: return XK_Scroll_Lock;
    case Key::PrintScreen: return XK_Print;
    case Key::F1: return XK_F1;
    case Key::F2: return XK_F2;
    case Key::F3: return XK_F3;
    case Key::F4: return XK_F4;
    case Key::F5: return XK_F5;
    case Key::F6: return XK_F6;
    case Key::F7: return XK_F7;
    case Key::F8: return XK_F8;
    case Key::F9: return XK_F9;
    case Key::F10: return XK_F10;
    case Key::F11: return XK_F11;
    case Key::F12: return XK_F12;
    case Key::F13: return XK_F13;
    case Key::F14: return XK_F14;
    case Key::F15: return XK_F15;
    case Key::F16: return XK_F16;
    case Key::Shift: return XK_Shift_L;
    case Key::Control: return XK_Control_L;
    case Key::Alt: return XK_Alt_L;
  }
  return NoSymbol;
}

// The keysym that types a character; NoSymbol for control characters that no key types.
unsigned long keysym_of_char(char32_t c) {
  switch (c) {
    case U'\t': return XK_Tab;
    case U'\r':
    case U'\n': return XK_Return;
    case 0x08: return XK_BackSpace;
    case 0x1b: return XK_Escape;
    case 0x7f: return XK_Delete;
    default: break;
  }
  if (c < 0x20 || (c >= 0x80 && c < 0xa0) || c > 0x10ffff || (c >= 0xd800 && c < 0xe000))
    return NoSymbol;
  // Latin-1 keysyms are the code points; others have a named keysym (EuroSign) or the
  // Unicode form.
  return xkb_utf32_to_keysym(static_cast<uint32_t>(c));
}

// The level that a set of modifiers selects in a key type.
int level_for(const XkbKeyTypeRec* type, unsigned mods) {
  const unsigned m = mods & type->mods.mask;
  for (int i = 0; i < type->map_count; ++i) {
    const XkbKTMapEntryRec& e = type->map[i];
    if (e.active && e.mods.mask == m) return e.level;
  }
  return 0;
}

// A letter and its other case, lower first; {sym, sym} for a keysym without a case pair.
std::pair<unsigned long, unsigned long> case_pair(unsigned long sym) {
  const auto k = static_cast<xkb_keysym_t>(sym);
  const xkb_keysym_t lower = xkb_keysym_to_lower(k);
  const xkb_keysym_t upper = xkb_keysym_to_upper(lower);
  if (lower != upper && xkb_keysym_to_lower(upper) == lower && (k == lower || k == upper))
    return {lower, upper};
  return {sym, sym};
}

}  // namespace

X11KeysAndWindows::X11KeysAndWindows(const std::string& display) : x_(display) {
  int ev = 0, err = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(x_.get(), &ev, &err, &major, &minor))
    throw std::runtime_error("the X server lacks the XTest extension");
  int xkb_major = XkbMajorVersion, xkb_minor = XkbMinorVersion;
  int op = 0;
  if (!XkbQueryExtension(x_.get(), &op, &ev, &err, &xkb_major, &xkb_minor))
    throw std::runtime_error("the X server lacks the XKEYBOARD extension");
  XDisplayKeycodes(x_.get(), &min_keycode_, &max_keycode_);
}

X11KeysAndWindows::~X11KeysAndWindows() {
  release_all();
  if (!bindings_.empty()) {
    // Give clients time to read the keys typed last before their keysyms go away.
    Clock::time_point newest{};
    for (const auto& [code, b] : bindings_) newest = std::max(newest, b.last_used);
    // The program is ending and its window is gone: a plain wait, not the run's pause.
    const auto wait = newest + kReuseDelay - Clock::now();
    if (wait > 0ms) std::this_thread::sleep_for(wait);
    // A fresh keymap, so the keys between ours are written back as they are now.
    if (refresh_keymap()) unbind_all();
  }
  XSync(x_.get(), False);
  if (xkb_) XkbFreeKeyboard(xkb_, XkbAllComponentsMask, True);
}

// ---- keys ----

void X11KeysAndWindows::wait_for_readers(Clock::duration wait) {
  if (wait <= 0ms) return;
  XSync(x_.get(), False);
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(wait);
  if (pause_)
    pause_(static_cast<int>(ms.count()));
  else
    std::this_thread::sleep_for(ms);
}

bool X11KeysAndWindows::refresh_keymap() {
  Display* d = x_.get();
  if (xkb_) XkbFreeKeyboard(xkb_, XkbAllComponentsMask, True);
  xkb_ = XkbGetMap(d, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd);
  if (!xkb_) return false;
  XkbStateRec state{};
  XkbGetState(d, XkbUseCoreKbd, &state);
  group_ = state.group;

  modifier_keycodes_.clear();
  user_modifier_keycodes_.clear();
  shift_code_ = 0;
  if (XModifierKeymap* mods = XGetModifierMapping(d)) {
    for (int i = 0; i < 8 * mods->max_keypermod; ++i) {
      const KeyCode kc = mods->modifiermap[i];
      if (!kc) continue;
      modifier_keycodes_.insert(kc);
      // Shift, Control, Alt and the like; never a lock key, which a press would toggle.
      const int row = i / mods->max_keypermod;
      const unsigned long s = XkbKeyNumGroups(xkb_, kc) > 0 ? XkbKeySymEntry(xkb_, kc, 0, 0) : NoSymbol;
      const bool lock = s == XK_Caps_Lock || s == XK_Shift_Lock || s == XK_Num_Lock || s == XK_ISO_Lock ||
                        s == XK_ISO_Level3_Lock || s == XK_ISO_Level5_Lock || s == XK_Scroll_Lock;
      if (!lock && row != LockMapIndex && row != Mod2MapIndex) user_modifier_keycodes_.insert(kc);
    }
    // Shift is pressed for level 2: it must be a key the server counts as Shift, preferably
    // one that is Shift_L or Shift_R itself.
    for (int i = 0; i < mods->max_keypermod; ++i) {
      const KeyCode kc = mods->modifiermap[ShiftMapIndex * mods->max_keypermod + i];
      if (!kc) continue;
      const unsigned long s = XkbKeyNumGroups(xkb_, kc) > 0 ? XkbKeySymEntry(xkb_, kc, 0, 0) : NoSymbol;
      if (!shift_code_ || s == XK_Shift_L || s == XK_Shift_R) shift_code_ = kc;
      if (s == XK_Shift_L) break;
    }
    XFreeModifiermap(mods);
  }
  // A case pair goes on one key only if the server's ALPHABETIC type gives level 1 without
  // modifiers and level 2 with Shift alone.
  pairs_ok_ = false;
  if (xkb_->map && xkb_->map->num_types > XkbAlphabeticIndex) {
    const XkbKeyTypeRec* t = &xkb_->map->types[XkbAlphabeticIndex];
    pairs_ok_ = t->num_levels == 2 && level_for(t, 0) == 0 && level_for(t, ShiftMask) == 1;
  }
  // Someone else may have changed the keymap since (setxkbmap, another typing tool): keep
  // only the bindings that are still ours.
  for (auto it = bindings_.begin(); it != bindings_.end();) {
    const KeyCode kc = it->first;
    const Binding& b = it->second;
    const bool ours = XkbKeyNumGroups(xkb_, kc) > 0 && XkbKeyGroupWidth(xkb_, kc, 0) >= 2 &&
                      XkbKeySymEntry(xkb_, kc, 0, 0) == b.lower &&
                      XkbKeySymEntry(xkb_, kc, 1, 0) == b.upper;
    it = ours ? std::next(it) : bindings_.erase(it);
  }
  return true;
}

X11KeysAndWindows::Found X11KeysAndWindows::find_keysym(unsigned long sym, bool allow_shift) const {
  if (!xkb_ || sym == NoSymbol) return {};
  const unsigned long unicode =
      (sym >= 0x20 && sym <= 0xff) ? sym : static_cast<unsigned long>(xkb_keysym_to_utf32(static_cast<xkb_keysym_t>(sym)));
  const unsigned long alt_sym = unicode >= 0x100 ? kUnicodeKeysymBase + unicode : NoSymbol;
  Found shifted;
  for (int kc = min_keycode_; kc <= max_keycode_; ++kc) {
    const auto code = static_cast<KeyCode>(kc);
    // Our own bindings may have changed since the snapshot; bindings_ knows them.
    if (bindings_.contains(code)) continue;
    const int groups = XkbKeyNumGroups(xkb_, code);
    if (groups == 0) continue;
    int g = group_;
    if (g >= groups) {
      // The key's own rule for a group it lacks.
      const unsigned char info = XkbKeyGroupInfo(xkb_, code);
      switch (XkbOutOfRangeGroupAction(info)) {
        case XkbClampIntoRange: g = groups - 1; break;
        case XkbRedirectIntoRange: g = XkbOutOfRangeGroupNumber(info) < groups ? XkbOutOfRangeGroupNumber(info) : 0; break;
        default: g = g % groups; break;
      }
    }
    const XkbKeyTypeRec* type = XkbKeyKeyType(xkb_, code, g);
    const int plain = level_for(type, 0);
    const unsigned long s0 = XkbKeySymEntry(xkb_, code, plain, g);
    if (s0 == sym || (alt_sym != NoSymbol && s0 == alt_sym)) return {code, false};
    if (allow_shift && !shifted.code) {
      const int up = level_for(type, ShiftMask);
      if (up != plain && up < type->num_levels) {
        const unsigned long s1 = XkbKeySymEntry(xkb_, code, up, g);
        if (s1 == sym || (alt_sym != NoSymbol && s1 == alt_sym)) shifted = {code, true};
      }
    }
  }
  return shifted;
}

X11KeysAndWindows::Found X11KeysAndWindows::bound(unsigned long sym) {
  for (auto& [code, b] : bindings_) {
    if (b.lower == sym || b.upper == sym) {
      b.last_used = Clock::now();
      return {code, b.lower != sym};
    }
  }
  return {};
}

X11KeysAndWindows::Found X11KeysAndWindows::keycode_for(unsigned long sym, bool allow_shift,
                                                        const std::set<unsigned long>& needed) {
  if (Found f = bound(sym); f.code) return f;
  if (Found f = find_keysym(sym, allow_shift); f.code) return f;
  // Only when the run needs more characters than there are spare keycodes.
  if (!bind_spare(sym, needed)) return {};
  return bound(sym);
}

// Keycodes with no symbols and no modifier that we have not bound.
std::vector<KeyCode> X11KeysAndWindows::free_spares() const {
  std::vector<KeyCode> out;
  for (int kc = min_keycode_; kc <= max_keycode_; ++kc) {
    const auto code = static_cast<KeyCode>(kc);
    if (XkbKeyNumGroups(xkb_, code) == 0 && !modifier_keycodes_.contains(code) &&
        !bindings_.contains(code))
      out.push_back(code);
  }
  return out;
}

// Binds, in one keymap change, every character of the run that neither the layout nor an
// earlier binding types, so that no key of the run is pressed on a keycode that is rebound
// later in it. Keycodes the run does not need are taken back, least recently used first.
bool X11KeysAndWindows::bind_missing(const std::vector<unsigned long>& in_order,
                                     const std::set<unsigned long>& needed) {
  std::vector<Binding> todo;
  for (unsigned long sym : in_order) {
    if (bound(sym).code || find_keysym(sym, true).code) continue;
    auto [lower, upper] = pairs_ok_ ? case_pair(sym) : std::pair{sym, sym};
    if (lower != upper && (find_keysym(lower, false).code || find_keysym(upper, true).code)) {
      // The layout has the other case; only this one goes on a spare keycode.
      lower = upper = sym;
    }
    const bool queued = std::any_of(todo.begin(), todo.end(), [&](const Binding& b) {
      return b.lower == sym || b.upper == sym;
    });
    if (!queued) todo.push_back(Binding{lower, upper, {}});
  }
  if (todo.empty()) return true;

  std::vector<KeyCode> codes = free_spares();
  if (codes.size() < todo.size()) {
    std::vector<std::pair<Clock::time_point, KeyCode>> idle;
    for (const auto& [code, b] : bindings_)
      if (!needed.contains(b.lower) && !needed.contains(b.upper)) idle.emplace_back(b.last_used, code);
    std::sort(idle.begin(), idle.end());
    Clock::time_point newest{};
    for (std::size_t i = 0; i < idle.size() && codes.size() < todo.size(); ++i) {
      codes.push_back(idle[i].second);
      newest = std::max(newest, idle[i].first);
      bindings_.erase(idle[i].second);
    }
    // A slow client must still find the old binding for keys it has queued.
    wait_for_readers(newest + kReuseDelay - Clock::now());
  }
  // What does not fit is bound during the run, by bind_spare.
  todo.resize(std::min(todo.size(), codes.size()));
  const auto now = Clock::now();
  std::vector<std::pair<KeyCode, const Binding*>> change;
  for (std::size_t i = 0; i < todo.size(); ++i) {
    todo[i].last_used = now;
    change.emplace_back(codes[i], &todo[i]);
  }
  if (!change_keys(change)) return false;
  for (auto [code, b] : change) bindings_[code] = *b;
  return true;
}

// The last resort: binds one keysym during a run, to a free spare keycode or else to the one
// used longest ago, preferring one this run does not need, and not while it is held down.
KeyCode X11KeysAndWindows::bind_spare(unsigned long sym, const std::set<unsigned long>& needed) {
  std::vector<KeyCode> free = free_spares();
  KeyCode chosen = free.empty() ? 0 : free.front();
  if (!chosen) {
    auto best = bindings_.end();
    for (auto it = bindings_.begin(); it != bindings_.end(); ++it) {
      if (std::find(down_.begin(), down_.end(), it->first) != down_.end()) continue;
      auto better = [&](auto a, auto b) {
        const bool an = needed.contains(a->second.lower) || needed.contains(a->second.upper);
        const bool bn = needed.contains(b->second.lower) || needed.contains(b->second.upper);
        if (an != bn) return !an;
        return a->second.last_used < b->second.last_used;
      };
      if (best == bindings_.end() || better(it, best)) best = it;
    }
    if (best == bindings_.end()) return 0;
    wait_for_readers(best->second.last_used + kReuseDelay - Clock::now());
    chosen = best->first;
    bindings_.erase(best);
  }
  auto [lower, upper] = pairs_ok_ ? case_pair(sym) : std::pair{sym, sym};
  if (lower != upper && (find_keysym(lower, false).code || find_keysym(upper, true).code))
    lower = upper = sym;
  const Binding b{lower, upper, Clock::now()};
  if (!change_keys({{chosen, &b}})) return 0;
  bindings_[chosen] = b;
  return chosen;
}

// Writes the given keys (a binding, or none to give the keycode back) in one XKB SetMap
// request over the range that holds them; the keys between them are written as they are.
// One request is one MappingNotify for every client, instead of one per key.
bool X11KeysAndWindows::change_keys(const std::vector<std::pair<KeyCode, const Binding*>>& keys) {
  if (keys.empty() || !xkb_) return true;
  int lo = max_keycode_, hi = min_keycode_;
  for (auto [code, b] : keys) {
    // ALPHABETIC for a case pair, as a letter key has: Shift selects level 2.
    int type = b && b->lower != b->upper ? XkbAlphabeticIndex : XkbTwoLevelIndex;
    if (XkbChangeTypesOfKey(xkb_, code, b ? 1 : 0, XkbGroup1Mask, &type, nullptr) != Success)
      return false;
    if (b) {
      KeySym* syms = XkbKeySymsPtr(xkb_, code);
      syms[0] = b->lower;
      syms[1] = b->upper;
    }
    lo = std::min<int>(lo, code);
    hi = std::max<int>(hi, code);
  }
  XkbMapChangesRec changes{};
  changes.changed = XkbKeySymsMask;
  changes.first_key_sym = static_cast<KeyCode>(lo);
  changes.num_key_syms = static_cast<unsigned char>(hi - lo + 1);
  ErrorTrap trap(x_.get());
  XkbChangeMap(x_.get(), xkb_, &changes);
  ++keymap_changes_;
  return trap.ok();
}

void X11KeysAndWindows::unbind_all() {
  std::vector<std::pair<KeyCode, const Binding*>> change;
  for (const auto& [code, b] : bindings_) change.emplace_back(code, nullptr);
  change_keys(change);
  bindings_.clear();
}

void X11KeysAndWindows::forget_stale_bindings(const std::set<unsigned long>& needed) {
  const auto now = Clock::now();
  std::vector<std::pair<KeyCode, const Binding*>> stale;
  for (const auto& [code, b] : bindings_)
    if (!needed.contains(b.lower) && !needed.contains(b.upper) && now - b.last_used > kForgetAfter)
      stale.emplace_back(code, nullptr);
  change_keys(stale);
  for (auto [code, b] : stale) bindings_.erase(code);
}

void X11KeysAndWindows::press(KeyCode code) {
  XTestFakeKeyEvent(x_.get(), code, True, CurrentTime);
  down_.push_back(code);
}

void X11KeysAndWindows::release(KeyCode code) {
  const auto it = std::find(down_.rbegin(), down_.rend(), code);
  if (it == down_.rend()) return;
  XTestFakeKeyEvent(x_.get(), code, False, CurrentTime);
  down_.erase(std::next(it).base());
}

// Modifier keys (not lock keys) down before the run, let go through XTest. Only those whose
// release took effect are returned, to be pressed again after the run: a key the server keeps
// down for another device stays as it is, and is never pressed a second time.
std::vector<KeyCode> X11KeysAndWindows::release_user_modifiers() {
  Display* d = x_.get();
  auto down = [&](const char (&keys)[32], KeyCode kc) { return (keys[kc / 8] >> (kc % 8)) & 1; };
  char before[32] = {};
  XQueryKeymap(d, before);
  std::vector<KeyCode> released;
  for (KeyCode kc : user_modifier_keycodes_) {
    if (!down(before, kc)) continue;
    XTestFakeKeyEvent(d, kc, False, CurrentTime);
    released.push_back(kc);
  }
  if (released.empty()) return released;
  XSync(d, False);
  char after[32] = {};
  XQueryKeymap(d, after);
  std::erase_if(released, [&](KeyCode kc) { return down(after, kc); });
  return released;
}

void X11KeysAndWindows::release_all() {
  while (!down_.empty()) release(down_.back());
  XSync(x_.get(), False);
}

namespace {

// With Control or Alt held a letter is the shortcut's key: "^A" is Control+A, not
// Control+Shift+A.
template <typename Held>
unsigned long keysym_to_type(char32_t c, const Held& held) {
  const unsigned long sym = keysym_of_char(c);
  if (sym == NoSymbol || !(held.contains(Key::Control) || held.contains(Key::Alt))) return sym;
  return xkb_keysym_to_lower(static_cast<xkb_keysym_t>(sym));
}

// The keysyms of a run in the order they come, as the typing loop will look them up.
std::vector<unsigned long> keysyms_in_order(const std::vector<KeyStroke>& strokes) {
  std::vector<unsigned long> in_order;
  std::set<Key> down;
  for (const KeyStroke& s : strokes) {
    unsigned long sym = NoSymbol;
    if (s.kind == KeyStroke::Kind::Down) {
      sym = keysym_of_key(s.key);
      down.insert(s.key);
    } else if (s.kind == KeyStroke::Kind::Up) {
      down.erase(s.key);
    } else {
      sym = keysym_to_type(s.ch, down);
    }
    if (sym != NoSymbol && std::find(in_order.begin(), in_order.end(), sym) == in_order.end())
      in_order.push_back(sym);
  }
  return in_order;
}

}  // namespace

// Caps Lock, a modifier key the user holds (Shift on a keyboard beside the tablet) and a
// latched or locked sticky modifier would all change what the run types: they are set aside
// for the run and put back after it.
X11KeysAndWindows::SetAside X11KeysAndWindows::set_aside_modifiers() {
  Display* d = x_.get();
  XkbStateRec state{};
  XkbGetState(d, XkbUseCoreKbd, &state);
  constexpr unsigned kSetAside = LockMask | ShiftMask | ControlMask | Mod1Mask | Mod4Mask | Mod5Mask;
  SetAside aside;
  aside.locked = state.locked_mods & kSetAside;
  aside.latched = state.latched_mods & kSetAside;
  if (aside.locked) XkbLockModifiers(d, XkbUseCoreKbd, aside.locked, 0);
  if (aside.latched) XkbLatchModifiers(d, XkbUseCoreKbd, aside.latched, 0);
  aside.held_by_user = release_user_modifiers();
  return aside;
}

void X11KeysAndWindows::restore_modifiers(const SetAside& aside) {
  Display* d = x_.get();
  for (KeyCode code : aside.held_by_user) XTestFakeKeyEvent(d, code, True, CurrentTime);
  if (aside.latched) XkbLatchModifiers(d, XkbUseCoreKbd, aside.latched, aside.latched);
  if (aside.locked) XkbLockModifiers(d, XkbUseCoreKbd, aside.locked, aside.locked);
}

bool X11KeysAndWindows::press_key(Key k, HeldKeys& held, const std::set<unsigned long>& needed) {
  const Found f = keycode_for(keysym_of_key(k), false, needed);
  if (!f.code) return false;
  press(f.code);
  held[k] = f.code;
  return true;
}

void X11KeysAndWindows::release_key(Key k, HeldKeys& held) {
  if (const auto it = held.find(k); it != held.end()) {
    release(it->second);
    held.erase(it);
  }
}

// Presses and releases the key of one character, with Shift around it when its keysym sits on
// the shifted level and the run does not hold Shift already.
bool X11KeysAndWindows::type_char(char32_t c, const HeldKeys& held, const std::set<unsigned long>& needed) {
  const unsigned long sym = keysym_to_type(c, held);
  if (sym == NoSymbol) return false;
  const Found f = keycode_for(sym, true, needed);
  if (!f.code) return false;
  const bool add_shift = f.shift && !held.contains(Key::Shift);
  if (add_shift && !shift_code_) return false;
  const KeyCode shift_code = shift_code_;
  if (add_shift) press(shift_code);
  press(f.code);
  release(f.code);
  if (add_shift) release(shift_code);
  return true;
}

bool X11KeysAndWindows::type_strokes(const std::vector<KeyStroke>& strokes, const std::set<unsigned long>& needed) {
  HeldKeys held;
  int since_flush = 0;
  for (const KeyStroke& s : strokes) {
    if (s.kind == KeyStroke::Kind::Down) {
      if (!press_key(s.key, held, needed)) return false;
    } else if (s.kind == KeyStroke::Kind::Up) {
      release_key(s.key, held);
    } else if (!type_char(s.ch, held, needed)) {
      return false;
    }
    // Keep the request buffer short so the server starts on the keys while we queue more.
    if (++since_flush >= 32) {
      XFlush(x_.get());
      since_flush = 0;
    }
  }
  return true;
}

bool X11KeysAndWindows::send_keys(const std::vector<KeyStroke>& strokes) {
  if (!refresh_keymap()) return false;
  const std::vector<unsigned long> in_order = keysyms_in_order(strokes);
  const std::set<unsigned long> needed(in_order.begin(), in_order.end());
  forget_stale_bindings(needed);
  if (!bind_missing(in_order, needed)) return false;

  const SetAside aside = set_aside_modifiers();
  const bool ok = type_strokes(strokes, needed);
  // Whatever the run left down (a missing Up, a failure halfway) is released, last first.
  release_all();
  restore_modifiers(aside);
  // The server has routed every key to the focused window once this round trip returns.
  XSync(x_.get(), False);
  return ok;
}

// ---- windows ----

bool X11KeysAndWindows::window_manager_running() {
  Display* d = x_.get();
  const Atom check = x_.atom("_NET_SUPPORTING_WM_CHECK");
  const auto w = read_longs(d, x_.root(), check, XA_WINDOW, 1);
  if (w.empty() || w[0] == 0) return false;
  // openbox leaves the root's property behind when it exits: the check window must exist
  // and name itself.
  const auto self = read_longs(d, static_cast<Window>(w[0]), check, XA_WINDOW, 1);
  return !self.empty() && self[0] == w[0];
}

bool X11KeysAndWindows::is_viewable(Window w) {
  XWindowAttributes a{};
  ErrorTrap trap(x_.get());
  const Status st = XGetWindowAttributes(x_.get(), w, &a);
  return trap.ok() && st && a.map_state == IsViewable;
}

// Minimised: ICCCM IconicState or EWMH hidden. A withdrawn window (a Qt program's hidden
// window) is neither.
bool X11KeysAndWindows::is_iconic(Window w) {
  Display* d = x_.get();
  const Atom wm_state = x_.atom("WM_STATE");
  const auto st = read_longs(d, w, wm_state, wm_state, 2);
  if (!st.empty()) return st[0] == IconicState;
  const auto net = read_longs(d, w, x_.atom("_NET_WM_STATE"), XA_ATOM);
  const Atom hidden = x_.atom("_NET_WM_STATE_HIDDEN");
  return std::find(net.begin(), net.end(), hidden) != net.end();
}

std::string X11KeysAndWindows::window_title(WindowId id) {
  if (id == kNoWindow || id == kNotFound) return {};
  return read_title(x_.get(), static_cast<Window>(id));
}

std::vector<WindowInfo> X11KeysAndWindows::top_level_windows() {
  Display* d = x_.get();
  std::vector<Window> order;  // top first
  if (window_manager_running()) {
    auto list = read_longs(d, x_.root(), x_.atom("_NET_CLIENT_LIST_STACKING"), XA_WINDOW);
    if (list.empty()) list = read_longs(d, x_.root(), x_.atom("_NET_CLIENT_LIST"), XA_WINDOW);
    for (auto it = list.rbegin(); it != list.rend(); ++it) order.push_back(static_cast<Window>(*it));
  } else {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int n = 0;
    ErrorTrap trap(d);
    if (XQueryTree(d, x_.root(), &root, &parent, &children, &n)) {
      for (unsigned int i = n; i-- > 0;) order.push_back(children[i]);
    }
    if (children) XFree(children);
  }
  std::vector<WindowInfo> out;
  for (Window w : order) {
    XWindowAttributes a{};
    ErrorTrap trap(d);
    const Status st = XGetWindowAttributes(d, w, &a);
    if (!trap.ok() || !st) continue;  // gone meanwhile
    if (a.override_redirect) continue;  // menus, tooltips
    WindowInfo info;
    info.id = static_cast<WindowId>(w);
    info.title = read_title(d, w);
    Window owner = 0;
    info.has_parent = XGetTransientForHint(d, w, &owner) && owner != 0;
    info.visible = a.map_state == IsViewable || is_iconic(w);
    if (const auto pid = read_longs(d, w, x_.atom("_NET_WM_PID"), XA_CARDINAL, 1); !pid.empty())
      info.pid = static_cast<int>(pid[0]);
    if (!trap.ok()) continue;
    out.push_back(std::move(info));
  }
  return out;
}

std::optional<Rect> X11KeysAndWindows::outer_rect(WindowId id) {
  if (id == kNoWindow || id == kNotFound) return std::nullopt;
  Display* d = x_.get();
  const auto w = static_cast<Window>(id);
  ErrorTrap trap(d);
  XWindowAttributes a{};
  if (!XGetWindowAttributes(d, w, &a) || !trap.ok()) return std::nullopt;
  int x = 0, y = 0;
  Window child = 0;
  if (!XTranslateCoordinates(d, w, x_.root(), 0, 0, &x, &y, &child) || !trap.ok())
    return std::nullopt;
  Rect r{x - a.border_width, y - a.border_width, x + a.width + a.border_width,
         y + a.height + a.border_width};
  if (window_manager_running()) {
    const auto ext = read_longs(d, w, x_.atom("_NET_FRAME_EXTENTS"), XA_CARDINAL, 4);
    if (ext.size() == 4) {
      r.left -= static_cast<int>(ext[0]);
      r.right += static_cast<int>(ext[1]);
      r.top -= static_cast<int>(ext[2]);
      r.bottom += static_cast<int>(ext[3]);
    }
  }
  return r;
}

// The top-level window (client under a window manager, a child of the root without one) that
// holds w.
Window X11KeysAndWindows::top_level_of(Window w) {
  Display* d = x_.get();
  const Atom wm_state = x_.atom("WM_STATE");
  Window last = w;
  ErrorTrap trap(d);
  while (w && w != x_.root() && w != PointerRoot) {
    if (!read_longs(d, w, wm_state, wm_state, 1).empty()) return w;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(d, w, &root, &parent, &children, &n)) return 0;
    if (children) XFree(children);
    last = w;
    w = parent;
  }
  return w == x_.root() ? last : 0;
}

WindowId X11KeysAndWindows::foreground_window() {
  Display* d = x_.get();
  if (window_manager_running()) {
    const auto a = read_longs(d, x_.root(), x_.atom("_NET_ACTIVE_WINDOW"), XA_WINDOW, 1);
    if (!a.empty() && a[0] != 0) return static_cast<WindowId>(a[0]);
  }
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(d, &focus, &revert);
  if (focus == None || focus == PointerRoot) return kNoWindow;
  return static_cast<WindowId>(top_level_of(focus));
}

void X11KeysAndWindows::send_active_window_message(Window w) {
  Display* d = x_.get();
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = x_.atom("_NET_ACTIVE_WINDOW");
  e.xclient.format = 32;
  e.xclient.data.l[0] = 2;  // as a pager would ask: exempt from focus-stealing prevention
  e.xclient.data.l[1] = CurrentTime;
  e.xclient.data.l[2] = 0;
  XSendEvent(d, x_.root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
  XFlush(d);
}

bool X11KeysAndWindows::window_has_focus(Window w) {
  Display* d = x_.get();
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(d, &focus, &revert);
  if (focus == None || focus == PointerRoot) return false;
  return focus == w || top_level_of(focus) == w;
}

bool X11KeysAndWindows::has_focus(WindowId id) {
  if (id == kNoWindow || id == kNotFound) return false;
  const auto w = static_cast<Window>(id);
  if (window_manager_running()) {
    const auto a = read_longs(x_.get(), x_.root(), x_.atom("_NET_ACTIVE_WINDOW"), XA_WINDOW, 1);
    if (a.empty() || a[0] != w) return false;
  }
  return window_has_focus(w);
}

// Only asks: the window manager may take its time, and the caller waits for has_focus() with
// events running.
bool X11KeysAndWindows::activate(Window w) {
  Display* d = x_.get();
  {
    XWindowAttributes a{};
    ErrorTrap trap(d);
    if (!XGetWindowAttributes(d, w, &a) || !trap.ok()) return false;
  }
  if (watching_) {
    // Focus moves within the window are heard as they happen.
    ErrorTrap trap(d);
    XSelectInput(d, w, FocusChangeMask | PropertyChangeMask | StructureNotifyMask);
    (void)trap.ok();
  }
  if (window_manager_running()) {
    if (!is_viewable(w)) XMapWindow(d, w);  // de-iconify (ICCCM)
    send_active_window_message(w);
    XSync(d, False);
    return true;
  }
  ErrorTrap trap(d);
  XMapRaised(d, w);
  XRaiseWindow(d, w);
  XSetInputFocus(d, w, RevertToParent, CurrentTime);
  // Without a window manager an unmapped window cannot take the focus yet; the caller's wait
  // asks again.
  (void)trap.ok();
  return true;
}

bool X11KeysAndWindows::request_activation(WindowId id) {
  if (id == kNoWindow || id == kNotFound) return false;
  return activate(static_cast<Window>(id));
}

int X11KeysAndWindows::change_fd() {
  if (!watching_) {
    watching_ = true;
    // New top-level windows (the client list, or the root's children without a window
    // manager) and the active window.
    XSelectInput(x_.get(), x_.root(), PropertyChangeMask | SubstructureNotifyMask);
    XFlush(x_.get());
  }
  return ConnectionNumber(x_.get());
}

bool X11KeysAndWindows::take_changes() {
  Display* d = x_.get();
  bool any = false;
  while (XPending(d) > 0) {
    XEvent ev;
    XNextEvent(d, &ev);
    any = true;
  }
  return any;
}

bool X11KeysAndWindows::activate_by_title(const std::string& title) {
  if (title.empty()) return false;
  // Viewable windows first, then minimised ones; a withdrawn window (a Qt program's hidden
  // window named after the executable) never matches.
  Window viewable = 0, iconic = 0;
  for (const WindowInfo& w : top_level_windows()) {
    if (w.title != title || !w.visible) continue;
    const auto win = static_cast<Window>(w.id);
    if (!viewable && is_viewable(win)) viewable = win;
    else if (!iconic) iconic = win;
  }
  const Window target = viewable ? viewable : iconic;
  return target && activate(target);
}

bool X11KeysAndWindows::focus_window(WindowId id) {
  if (id == kNoWindow || id == kNotFound) return false;
  return activate(static_cast<Window>(id));
}

bool X11KeysAndWindows::restore_window(WindowId id) {
  if (id == kNoWindow || id == kNotFound) return false;
  Display* d = x_.get();
  const auto w = static_cast<Window>(id);
  if (window_manager_running()) {
    // Drop the hidden state, map (ICCCM de-iconify), then raise and focus.
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = x_.atom("_NET_WM_STATE");
    e.xclient.format = 32;
    e.xclient.data.l[0] = 0;  // remove
    e.xclient.data.l[1] = static_cast<long>(x_.atom("_NET_WM_STATE_HIDDEN"));
    e.xclient.data.l[3] = 2;
    {
      ErrorTrap trap(d);
      XSendEvent(d, x_.root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
      XMapWindow(d, w);
      if (!trap.ok()) return false;
    }
    return activate(w);
  }
  ErrorTrap trap(d);
  XMapRaised(d, w);
  if (!trap.ok()) return false;
  return activate(w);
}

void X11KeysAndWindows::send_root_message(Window w, const char* type, long a0, long a1, long a2,
                                          long a3) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = x_.atom(type);
  e.xclient.format = 32;
  e.xclient.data.l[0] = a0;
  e.xclient.data.l[1] = a1;
  e.xclient.data.l[2] = a2;
  e.xclient.data.l[3] = a3;
  XSendEvent(x_.get(), x_.root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
}

// The window menu's commands as EWMH requests to the window manager (the source 2 of a pager,
// so focus-stealing prevention lets them through); without one, what X itself can do.
bool X11KeysAndWindows::window_command(WindowId id, WindowCommand command) {
  if (id == kNoWindow || id == kNotFound) return false;
  Display* d = x_.get();
  const auto w = static_cast<Window>(id);
  {
    XWindowAttributes a{};
    ErrorTrap trap(d);
    if (!XGetWindowAttributes(d, w, &a) || !trap.ok()) return false;
  }
  const bool wm = window_manager_running();
  const long vert = static_cast<long>(x_.atom("_NET_WM_STATE_MAXIMIZED_VERT"));
  const long horz = static_cast<long>(x_.atom("_NET_WM_STATE_MAXIMIZED_HORZ"));
  ErrorTrap trap(d);
  switch (command) {
    case WindowCommand::Restore:
      if (wm) send_root_message(w, "_NET_WM_STATE", 0 /* remove */, vert, horz, 2);
      return restore_window(id);
    case WindowCommand::Maximize:
      if (wm) {
        send_root_message(w, "_NET_WM_STATE", 1 /* add */, vert, horz, 2);
      } else {
        XMoveResizeWindow(d, w, 0, 0, static_cast<unsigned>(DisplayWidth(d, DefaultScreen(d))),
                          static_cast<unsigned>(DisplayHeight(d, DefaultScreen(d))));
      }
      break;
    case WindowCommand::Minimize:
      XIconifyWindow(d, w, DefaultScreen(d));
      break;
    case WindowCommand::Close:
      if (wm) {
        send_root_message(w, "_NET_CLOSE_WINDOW", CurrentTime, 2);
      } else {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = x_.atom("WM_PROTOCOLS");
        e.xclient.format = 32;
        e.xclient.data.l[0] = static_cast<long>(x_.atom("WM_DELETE_WINDOW"));
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(d, w, False, NoEventMask, &e);
      }
      break;
  }
  XSync(d, False);
  return trap.ok();
}

// The switch grab names its keys with the same keysyms.
unsigned long keysym_for_key(Key k) { return keysym_of_key(k); }

}  // namespace padix::platform::x11
