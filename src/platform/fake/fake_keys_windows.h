// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Scriptable desktop: windows with titles, and a record of activations and keys sent.
#include <map>
#include <string>
#include <vector>

#include "platform/keys_windows.h"

namespace padix::platform::fake {

class FakeKeysAndWindows : public KeysAndWindows {
 public:
  struct Window {
    WindowInfo info;
    Rect rect;
    bool minimized = false;
  };
  // What one send_keys call delivered, and to which window.
  struct Delivery {
    WindowId target;
    std::vector<KeyStroke> strokes;
  };

  WindowId add_window(const std::string& title, bool visible = true, bool has_parent = false,
                      Rect rect = {});
  void close_window(WindowId id);
  void set_title(WindowId id, const std::string& title);

  std::string window_title(WindowId id) override;
  bool activate_by_title(const std::string& title) override;
  bool send_keys(const std::vector<KeyStroke>& strokes) override;
  std::vector<WindowInfo> top_level_windows() override;
  std::optional<Rect> outer_rect(WindowId id) override;
  WindowId foreground_window() override { return foreground; }
  bool focus_window(WindowId id) override;
  bool restore_window(WindowId id) override;
  bool window_command(WindowId id, WindowCommand command) override;
  // Recorded in `activations` by title; with fail_activation the window never takes the focus.
  bool request_activation(WindowId id) override;
  bool has_focus(WindowId id) override { return id != kNoWindow && foreground == id; }
  bool follows_windows() const override { return window_list; }

  // Characters typed into each window, for tests that only care about text.
  std::string typed_text(WindowId id) const;

  std::map<WindowId, Window> windows;
  std::vector<WindowId> stacking;  // top first
  std::vector<std::string> activations;
  std::vector<Delivery> deliveries;
  std::vector<std::pair<WindowId, WindowCommand>> commands;
  WindowId foreground = kNoWindow;
  bool fail_activation = false;
  bool fail_send = false;
  bool window_list = true;  // false: a desktop that gives no window list

 private:
  WindowId next_id_ = 0x100;
};

}  // namespace padix::platform::fake
