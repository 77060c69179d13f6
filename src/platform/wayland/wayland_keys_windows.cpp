// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "platform/wayland/wayland_keys_windows.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <stdexcept>
#include <utility>

#include "platform/wayland/toplevel_list.h"
#include "platform/wayland/wayland_connection.h"
#include "virtual-keyboard-unstable-v1-client.h"

namespace padix::platform::wayland {

namespace {

constexpr std::uint32_t kKeymapFormatXkbV1 = 1;
constexpr std::uint32_t kReleased = 0, kPressed = 1;

bool is_modifier(Key k) { return k == Key::Shift || k == Key::Control || k == Key::Alt; }

}  // namespace

WaylandKeysAndWindows::WaylandKeysAndWindows(WaylandConnection& c, std::string own_app_id)
    : c_(c), own_app_id_(std::move(own_app_id)) {
  if (!c.keyboard_manager())
    throw std::runtime_error("the Wayland compositor offers no virtual keyboard");
  keyboard_ = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(c.keyboard_manager(), c.seat());
  if (!send_keymap()) throw std::runtime_error("the virtual keyboard's keymap cannot be made");
  // On a seat that had no keyboard, clients take one only once the seat says it has one.
  c.wait_until([&c] { return c.seat_has_keyboard(); }, kActivationTimeout);
  c.roundtrip();
  toplevels_ = std::make_unique<ToplevelList>(c);
}

WaylandKeysAndWindows::~WaylandKeysAndWindows() {
  toplevels_.reset();
  if (keyboard_) {
    modifiers(0);
    zwp_virtual_keyboard_v1_destroy(keyboard_);
    c_.roundtrip();
  }
}

bool WaylandKeysAndWindows::send_keymap() {
  const std::string text = keymap_.text();
  if (text.empty()) return false;
  const int fd = ::memfd_create("padix-keymap", MFD_CLOEXEC);
  if (fd < 0) return false;
  // The compositor reads it as a C string: the terminating NUL goes too.
  const std::size_t size = text.size() + 1;
  std::size_t written = 0;
  while (written < size) {
    const ssize_t n = ::write(fd, text.c_str() + written, size - written);
    if (n <= 0) {
      ::close(fd);
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  zwp_virtual_keyboard_v1_keymap(keyboard_, kKeymapFormatXkbV1, fd, static_cast<std::uint32_t>(size));
  ::close(fd);
  ++keymap_changes_;
  return true;
}

void WaylandKeysAndWindows::key(std::uint32_t keycode, bool down) {
  // Well within the library's queue, counting the modifier requests around each key.
  if (++queued_ % 64 == 0) c_.flush();
  // The compositor passes keys on to the target at once, and ends a client that falls about
  // 200 KB of events behind: a long run gives the target time to read at every step.
  if (queued_ >= kPaceKeys) {
    queued_ = 0;
    c_.roundtrip();
    c_.wait_until([] { return false; }, kPacePause);
  }
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_);
  zwp_virtual_keyboard_v1_key(keyboard_, static_cast<std::uint32_t>(ms.count()), keycode - 8,
                              down ? kPressed : kReleased);
}

void WaylandKeysAndWindows::modifiers(std::uint32_t mask) {
  zwp_virtual_keyboard_v1_modifiers(keyboard_, mask, 0, 0, 0);
}

bool WaylandKeysAndWindows::send_keys(const std::vector<KeyStroke>& strokes) {
  if (!c_.alive()) return false;
  // Runs of strokes whose characters fit one keymap.
  std::vector<std::pair<std::size_t, std::set<std::uint32_t>>> pieces;  // end, keysyms
  std::set<std::uint32_t> syms, slots;
  int shortcut_keys = 0;  // Control and Alt down at this point of the run
  for (std::size_t i = 0; i < strokes.size(); ++i) {
    const KeyStroke& st = strokes[i];
    if (st.kind != KeyStroke::Kind::Char) {
      if (st.key == Key::Control || st.key == Key::Alt) shortcut_keys += st.kind == KeyStroke::Kind::Down ? 1 : -1;
      continue;
    }
    const std::uint32_t s = keysym_to_type(st.ch, shortcut_keys > 0);
    if (!s) continue;
    const std::uint32_t key = keymap_.slot(s);
    if (key && !slots.count(key) && slots.size() == keymap_.character_keys()) {
      pieces.push_back({i, syms});
      syms.clear();
      slots.clear();
    }
    syms.insert(s);
    if (key) slots.insert(key);
  }
  pieces.push_back({strokes.size(), syms});

  bool ok = true;
  std::uint32_t held = 0;
  std::vector<Key> down;
  std::size_t from = 0;
  for (const auto& [end, needed] : pieces) {
    if (!keymap_.holds(needed)) {
      keymap_.place(needed);
      if (!send_keymap()) {
        ok = false;
        break;
      }
    }
    const OwnKeymap::Masks& m = keymap_.masks();
    auto mask_of = [&m](Key k) { return k == Key::Shift ? m.shift : k == Key::Control ? m.control : m.alt; };
    for (std::size_t i = from; i < end; ++i) {
      const KeyStroke& s = strokes[i];
      if (s.kind == KeyStroke::Kind::Down) {
        key(keymap_.keycode_of(s.key), true);
        down.push_back(s.key);
        if (is_modifier(s.key)) modifiers(held |= mask_of(s.key));
      } else if (s.kind == KeyStroke::Kind::Up) {
        key(keymap_.keycode_of(s.key), false);
        std::erase(down, s.key);
        if (is_modifier(s.key)) {
          held &= ~mask_of(s.key);
          for (Key k : down)
            if (is_modifier(k)) held |= mask_of(k);
          modifiers(held);
        }
      } else {
        const std::uint32_t sym = keysym_to_type(s.ch, (held & (m.control | m.alt)) != 0);
        const auto place = sym ? keymap_.find(sym) : std::nullopt;
        if (!place) continue;
        // Shift held by the run gives the upper case, as it does on a real keyboard.
        const bool add_shift = place->shifted && !(held & m.shift);
        if (add_shift) modifiers(held | m.shift);
        key(place->keycode, true);
        key(place->keycode, false);
        if (add_shift) modifiers(held);
      }
    }
    from = end;
  }
  for (auto it = down.rbegin(); it != down.rend(); ++it) key(keymap_.keycode_of(*it), false);
  if (held || !down.empty()) modifiers(0);
  // Every request handled by the compositor, the keys delivered to the focused window.
  if (!c_.roundtrip()) return false;
  return ok;
}

bool WaylandKeysAndWindows::request_activation(WindowId id) {
  if (!windows_known() || !toplevels_->find(id)) return false;
  toplevels_->activate(id);
  c_.dispatch();
  return true;
}

bool WaylandKeysAndWindows::has_focus(WindowId id) {
  if (!windows_known()) return false;
  c_.dispatch();
  const ToplevelList::Toplevel* t = toplevels_->find(id);
  return t && t->activated;
}

int WaylandKeysAndWindows::change_fd() { return c_.fd(); }

bool WaylandKeysAndWindows::take_changes() {
  c_.dispatch();
  return windows_known() && toplevels_->take_changed();
}

bool WaylandKeysAndWindows::windows_known() const { return toplevels_ && toplevels_->available(); }

std::string WaylandKeysAndWindows::window_title(WindowId id) {
  if (id == kNoWindow || id == kNotFound || !windows_known()) return {};
  c_.dispatch();
  const ToplevelList::Toplevel* t = toplevels_->find(id);
  return t ? t->title : std::string();
}

std::string WaylandKeysAndWindows::app_id(WindowId id) {
  if (!windows_known()) return {};
  c_.dispatch();
  const ToplevelList::Toplevel* t = toplevels_->find(id);
  return t ? t->app_id : std::string();
}

std::vector<WindowInfo> WaylandKeysAndWindows::top_level_windows() {
  std::vector<WindowInfo> out;
  if (!windows_known()) return out;
  c_.roundtrip();
  const int self = static_cast<int>(::getpid());
  for (const ToplevelList::Toplevel* t : toplevels_->windows()) {
    const int pid = !own_app_id_.empty() && t->app_id == own_app_id_ ? self : 0;
    out.push_back({t->id, t->title, t->has_parent, !t->minimized, pid, t->app_id});
  }
  return out;
}

std::optional<Rect> WaylandKeysAndWindows::outer_rect(WindowId) { return std::nullopt; }

WindowId WaylandKeysAndWindows::foreground_window() {
  if (!windows_known()) return kNoWindow;
  c_.roundtrip();
  const ToplevelList::Toplevel* t = toplevels_->active();
  return t ? t->id : kNoWindow;
}

bool WaylandKeysAndWindows::activate(WindowId id) {
  if (!windows_known() || !toplevels_->find(id)) return false;
  toplevels_->activate(id);
  return c_.wait_until(
      [&] {
        const ToplevelList::Toplevel* t = toplevels_->find(id);
        return t && t->activated;
      },
      kActivationTimeout);
}

bool WaylandKeysAndWindows::activate_by_title(const std::string& title) {
  if (!windows_known()) return false;
  c_.roundtrip();
  for (const ToplevelList::Toplevel* t : toplevels_->windows())
    if (t->title == title) return activate(t->id);
  return false;
}

bool WaylandKeysAndWindows::focus_window(WindowId id) {
  if (id == kNoWindow || id == kNotFound) return false;
  c_.dispatch();
  return activate(id);
}

bool WaylandKeysAndWindows::restore_window(WindowId id) {
  if (id == kNoWindow || id == kNotFound || !windows_known()) return false;
  c_.dispatch();
  const ToplevelList::Toplevel* t = toplevels_->find(id);
  if (!t) return false;
  if (t->minimized) toplevels_->set_minimized(id, false);
  return activate(id);
}

bool WaylandKeysAndWindows::window_command(WindowId id, WindowCommand command) {
  if (id == kNoWindow || id == kNotFound || !windows_known()) return false;
  c_.dispatch();
  if (!toplevels_->find(id)) return false;
  auto state_is = [&](auto pred, std::chrono::milliseconds timeout = kActivationTimeout) {
    return c_.wait_until(
        [&] {
          const ToplevelList::Toplevel* t = toplevels_->find(id);
          return t && pred(*t);
        },
        timeout);
  };
  switch (command) {
    case WindowCommand::Restore: {
      const ToplevelList::Toplevel* t = toplevels_->find(id);
      if (t->minimized) toplevels_->set_minimized(id, false);
      if (t->maximized) toplevels_->set_maximized(id, false);
      if (t->fullscreen) toplevels_->set_fullscreen(id, false);
      return activate(id) && state_is([](const auto& w) { return !w.maximized && !w.fullscreen; });
    }
    case WindowCommand::Maximize:
      if (!maximize_ignored_) {
        toplevels_->set_maximized(id, true);
        if (state_is([](const auto& t) { return t.maximized; }, kMaximizeTimeout)) return true;
        maximize_ignored_ = true;
      }
      // The whole screen, as near to a maximised window as the desktop comes.
      return toplevels_->set_fullscreen(id, true) && state_is([](const auto& t) { return t.fullscreen; });
    case WindowCommand::Minimize:
      toplevels_->set_minimized(id, true);
      return state_is([](const auto& t) { return t.minimized; });
    case WindowCommand::Close:
      toplevels_->close(id);
      return c_.roundtrip();
  }
  return false;
}

}  // namespace padix::platform::wayland
