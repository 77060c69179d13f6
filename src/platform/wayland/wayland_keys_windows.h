// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Keystrokes through a virtual keyboard with our own keymap, and the desktop's windows through
// the foreign-toplevel list, on wlroots desktops. See docs/platform.md.
#include <chrono>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/keys_windows.h"
#include "platform/wayland/own_keymap.h"

struct zwp_virtual_keyboard_v1;

namespace padix::platform::wayland {

class WaylandConnection;
class ToplevelList;

class WaylandKeysAndWindows final : public KeysAndWindows {
 public:
  // How long activation may take before it counts as failed.
  static constexpr std::chrono::milliseconds kActivationTimeout{2000};
  // How long a maximise may take before the window goes full screen instead: tiling desktops
  // (sway) have no maximised state and ignore the request.
  static constexpr std::chrono::milliseconds kMaximizeTimeout{500};
  // A long key run pauses this long after every kPaceKeys key events (about 6 KB of events
  // for the target), so the target keeps up: measured with foot, see docs/benchmarks.md.
  static constexpr std::size_t kPaceKeys = 200;
  static constexpr std::chrono::milliseconds kPacePause{10};

  // Throws std::runtime_error when the compositor offers no virtual keyboard. `own_app_id` is
  // the app_id of this program's own windows: the desktop names no process for a window, so
  // the windows with it are listed as this process's, and never pass for a launched program's.
  explicit WaylandKeysAndWindows(WaylandConnection& c, std::string own_app_id = {});
  ~WaylandKeysAndWindows() override;

  std::string window_title(WindowId id) override;
  bool activate_by_title(const std::string& title) override;
  bool send_keys(const std::vector<KeyStroke>& strokes) override;
  std::vector<WindowInfo> top_level_windows() override;
  // Wayland tells clients nothing of other windows' places: always empty.
  std::optional<Rect> outer_rect(WindowId id) override;
  WindowId foreground_window() override;
  bool focus_window(WindowId id) override;
  bool restore_window(WindowId id) override;
  bool window_command(WindowId id, WindowCommand command) override;

  // Asks for the window to be activated and returns at once; false when it is gone.
  bool request_activation(WindowId id);
  // True when the window is the activated one, so keys sent now reach it.
  bool has_focus(WindowId id);
  // Readable when the compositor sent something; take_changes() reads it and says whether
  // the windows changed.
  int change_fd();
  bool take_changes();

  // False on desktops that list no windows to clients (GNOME): keys go to the focused window.
  bool windows_known() const;
  // The app_id of a window; empty when it has none or is gone.
  std::string app_id(WindowId id);
  // Keymaps sent so far (for tests and diagnostics).
  std::size_t keymap_changes() const { return keymap_changes_; }

 private:
  bool send_keymap();
  void key(std::uint32_t keycode, bool down);
  void modifiers(std::uint32_t mask);
  bool activate(WindowId id);

  WaylandConnection& c_;
  zwp_virtual_keyboard_v1* keyboard_ = nullptr;
  std::unique_ptr<ToplevelList> toplevels_;
  std::string own_app_id_;
  OwnKeymap keymap_;
  std::size_t keymap_changes_ = 0;
  std::size_t queued_ = 0;  // key requests since the last flush
  bool maximize_ignored_ = false;  // the compositor ignored a maximise once
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace padix::platform::wayland
