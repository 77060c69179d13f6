// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Keystrokes through XTest and the desktop's top-level windows through EWMH (or the root's
// children when no window manager runs). See docs/platform.md.
#include <X11/Xlib.h>

#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/keys_windows.h"
#include "platform/x11/x11_display.h"

struct _XkbDesc;

namespace padix::platform::x11 {

class X11KeysAndWindows final : public KeysAndWindows {
 public:
  // A spare keycode that typed a character is not bound to another one until this long after
  // its last use, so a slow client still reads the old binding for the keys it has queued.
  static constexpr std::chrono::milliseconds kReuseDelay{300};
  // Bindings unused for this long are given back at the start of a later run.
  static constexpr std::chrono::seconds kForgetAfter{10};

  // Connects to `display` (DISPLAY when empty); throws std::runtime_error when it cannot, or
  // when the server lacks the XTest extension.
  explicit X11KeysAndWindows(const std::string& display = {});
  ~X11KeysAndWindows() override;

  std::string window_title(WindowId id) override;
  bool activate_by_title(const std::string& title) override;
  bool send_keys(const std::vector<KeyStroke>& strokes) override;
  std::vector<WindowInfo> top_level_windows() override;
  std::optional<Rect> outer_rect(WindowId id) override;
  WindowId foreground_window() override;
  bool focus_window(WindowId id) override;
  bool restore_window(WindowId id) override;
  bool window_command(WindowId id, WindowCommand command) override;
  bool request_activation(WindowId id) override;
  bool has_focus(WindowId id) override;
  int change_fd() override;
  bool take_changes() override;

  // True when an EWMH window manager is running (its check window is alive).
  bool window_manager_running();
  // Keycodes bound to characters the layout lacks right now (for tests and diagnostics).
  std::size_t spare_bindings() const { return bindings_.size(); }
  // Keymap change requests sent so far; each one makes every client re-read the keymap.
  std::size_t keymap_changes() const { return keymap_changes_; }

 private:
  // Waits until a slow client has read the keys bound to a keycode about to change.
  void wait_for_readers(std::chrono::steady_clock::duration wait);
  using Clock = std::chrono::steady_clock;
  // A spare keycode bound to a character; a letter with a case pair holds the lower case on
  // level 1 and the upper case on level 2, any other character the same keysym on both.
  struct Binding {
    unsigned long lower;
    unsigned long upper;
    Clock::time_point last_used;
  };
  struct Found {
    KeyCode code = 0;
    bool shift = false;
  };
  // The keys a run holds down, with the keycode that pressed each.
  using HeldKeys = std::map<Key, KeyCode>;
  // What was set aside for a run, to be put back after it.
  struct SetAside {
    unsigned locked = 0;
    unsigned latched = 0;
    std::vector<KeyCode> held_by_user;
  };

  bool refresh_keymap();
  Found find_keysym(unsigned long sym, bool allow_shift) const;
  Found keycode_for(unsigned long sym, bool allow_shift, const std::set<unsigned long>& needed);
  Found bound(unsigned long sym);
  std::vector<KeyCode> free_spares() const;
  bool bind_missing(const std::vector<unsigned long>& in_order, const std::set<unsigned long>& needed);
  KeyCode bind_spare(unsigned long sym, const std::set<unsigned long>& needed);
  bool change_keys(const std::vector<std::pair<KeyCode, const Binding*>>& keys);
  void forget_stale_bindings(const std::set<unsigned long>& needed);
  void unbind_all();
  void press(KeyCode code);
  void release(KeyCode code);
  void release_all();
  std::vector<KeyCode> release_user_modifiers();
  SetAside set_aside_modifiers();
  void restore_modifiers(const SetAside& aside);
  bool type_strokes(const std::vector<KeyStroke>& strokes, const std::set<unsigned long>& needed);
  bool press_key(Key k, HeldKeys& held, const std::set<unsigned long>& needed);
  void release_key(Key k, HeldKeys& held);
  bool type_char(char32_t c, const HeldKeys& held, const std::set<unsigned long>& needed);
  bool activate(Window w);
  bool window_has_focus(Window w);
  bool is_iconic(Window w);
  bool is_viewable(Window w);
  void send_active_window_message(Window w);
  void send_root_message(Window w, const char* type, long a0, long a1 = 0, long a2 = 0, long a3 = 0);
  Window top_level_of(Window w);

  X11Display x_;
  _XkbDesc* xkb_ = nullptr;
  int group_ = 0;
  int min_keycode_ = 8, max_keycode_ = 255;
  std::set<KeyCode> modifier_keycodes_;
  std::set<KeyCode> user_modifier_keycodes_;  // modifier keys that are no lock keys
  KeyCode shift_code_ = 0;  // a key the modifier map lists as Shift
  bool pairs_ok_ = false;   // a case pair can share a keycode
  std::map<KeyCode, Binding> bindings_;  // spare keycodes we bound
  std::vector<KeyCode> down_;            // pressed by us, in order
  std::size_t keymap_changes_ = 0;
  bool watching_ = false;  // change_fd() was asked for: window changes are selected
};

}  // namespace padix::platform::x11
