// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Keystrokes to the foreground window, and the top-level windows of the desktop.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace padix::platform {

// A 32-bit window handle as the rest of the program keeps it; 0 and 0xFFFFFFFF (-1) mean none.
using WindowId = std::uint32_t;
inline constexpr WindowId kNoWindow = 0;
inline constexpr WindowId kNotFound = 0xFFFFFFFFu;

// Keys that are not characters.
enum class Key {
  Enter, Tab, Escape, Backspace, Break, Insert, Delete, Home, End, PageUp, PageDown,
  Left, Right, Up, Down, NumLock, CapsLock, ScrollLock, PrintScreen,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15, F16,
  Shift, Control, Alt,
};

// One step of a parsed key run: press or release a key, or type one character (with
// whatever modifiers are held at that moment).
struct KeyStroke {
  enum class Kind { Down, Up, Char };
  Kind kind;
  Key key = Key::Enter;
  char32_t ch = 0;

  static KeyStroke down(Key k) { return {Kind::Down, k, 0}; }
  static KeyStroke up(Key k) { return {Kind::Up, k, 0}; }
  static KeyStroke character(char32_t c) { return {Kind::Char, Key::Enter, c}; }
  friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

// What the window menu of a Windows window does ("% r", "% x", "% n", "% c").
enum class WindowCommand { Restore, Maximize, Minimize, Close };

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct WindowInfo {
  WindowId id = kNoWindow;
  std::string title;       // UTF-8; empty when it has none
  bool has_parent = false; // a transient / owned window
  bool visible = false;
  int pid = 0;             // the process that owns it, 0 when the backend cannot tell
  std::string app_id;      // the program's own name for itself, where the desktop gives one
};

class KeysAndWindows {
 public:
  virtual ~KeysAndWindows() = default;

  // Title of a window; empty when the window is gone, has no title, or id is 0 or -1.
  virtual std::string window_title(WindowId id) = 0;
  // Makes the top-level window with exactly this title the foreground window.
  virtual bool activate_by_title(const std::string& title) = 0;
  // Types the strokes into the foreground window and returns once they are processed.
  // Modifiers still down at the end (or after an error) are released. False on failure.
  virtual bool send_keys(const std::vector<KeyStroke>& strokes) = 0;

  // Top-level windows, top of the stacking order first.
  virtual std::vector<WindowInfo> top_level_windows() = 0;
  virtual std::optional<Rect> outer_rect(WindowId id) = 0;  // frame included
  virtual WindowId foreground_window() = 0;
  virtual bool focus_window(WindowId id) = 0;
  // Un-minimises and raises a window.
  virtual bool restore_window(WindowId id) = 0;
  // Restores (un-minimised, not maximised, raised), maximises, minimises or closes a window
  // as its window menu would.
  virtual bool window_command(WindowId id, WindowCommand command) = 0;
  // False where the desktop gives no window list: keys go to whatever window has the focus.
  virtual bool follows_windows() const { return true; }

  // Asks the desktop to make the window the foreground window and returns at once; false when
  // the window is gone. Whether it worked is seen with has_focus().
  virtual bool request_activation(WindowId id) { return focus_window(id); }
  // True when the window is the active window and holds the keyboard focus, so keys sent now
  // reach it and nothing else.
  virtual bool has_focus(WindowId id) { return id != kNoWindow && foreground_window() == id; }

  // A descriptor that becomes readable when the desktop's windows change (a window opens, the
  // active window or the focus moves); -1 when the backend has none. take_changes() reads
  // what arrived and says whether anything did.
  virtual int change_fd() { return -1; }
  virtual bool take_changes() { return false; }

  // How a run lets time pass when the sender must wait (a key a slow program may still be
  // reading is about to be bound anew): the program's wait keeps its window alive. Without
  // one the sender waits on its own.
  void set_pause(std::function<void(int ms)> pause) { pause_ = std::move(pause); }

 protected:
  std::function<void(int ms)> pause_;
};

}  // namespace padix::platform
