// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "platform/fake/fake_keys_windows.h"

#include <algorithm>

#include "common/text.h"

namespace padix::platform::fake {

WindowId FakeKeysAndWindows::add_window(const std::string& title, bool visible, bool has_parent,
                                        Rect rect) {
  const WindowId id = next_id_++;
  windows[id] = Window{WindowInfo{id, title, has_parent, visible, 0, {}}, rect, false};
  stacking.insert(stacking.begin(), id);
  return id;
}

void FakeKeysAndWindows::close_window(WindowId id) {
  windows.erase(id);
  std::erase(stacking, id);
  if (foreground == id) foreground = kNoWindow;
}

void FakeKeysAndWindows::set_title(WindowId id, const std::string& title) {
  if (auto it = windows.find(id); it != windows.end()) it->second.info.title = title;
}

std::string FakeKeysAndWindows::window_title(WindowId id) {
  const auto it = windows.find(id);
  return it == windows.end() ? std::string() : it->second.info.title;
}

bool FakeKeysAndWindows::activate_by_title(const std::string& title) {
  activations.push_back(title);
  if (fail_activation) return false;
  for (WindowId id : stacking) {
    if (windows[id].info.title == title) {
      foreground = id;
      return true;
    }
  }
  return false;
}

bool FakeKeysAndWindows::send_keys(const std::vector<KeyStroke>& strokes) {
  if (fail_send) return false;
  deliveries.push_back({foreground, strokes});
  return true;
}

std::vector<WindowInfo> FakeKeysAndWindows::top_level_windows() {
  std::vector<WindowInfo> out;
  for (WindowId id : stacking) out.push_back(windows[id].info);
  return out;
}

std::optional<Rect> FakeKeysAndWindows::outer_rect(WindowId id) {
  const auto it = windows.find(id);
  if (it == windows.end()) return std::nullopt;
  return it->second.rect;
}

bool FakeKeysAndWindows::request_activation(WindowId id) {
  const auto it = windows.find(id);
  if (it == windows.end()) return false;
  activations.push_back(it->second.info.title);
  if (!fail_activation) foreground = id;
  return true;
}

bool FakeKeysAndWindows::focus_window(WindowId id) {
  if (!windows.count(id)) return false;
  foreground = id;
  return true;
}

bool FakeKeysAndWindows::restore_window(WindowId id) {
  const auto it = windows.find(id);
  if (it == windows.end()) return false;
  it->second.minimized = false;
  std::erase(stacking, id);
  stacking.insert(stacking.begin(), id);
  return true;
}

bool FakeKeysAndWindows::window_command(WindowId id, WindowCommand command) {
  const auto it = windows.find(id);
  if (it == windows.end()) return false;
  commands.emplace_back(id, command);
  if (command == WindowCommand::Restore) return restore_window(id);
  if (command == WindowCommand::Minimize) it->second.minimized = true;
  if (command == WindowCommand::Close) close_window(id);
  return true;
}

std::string FakeKeysAndWindows::typed_text(WindowId id) const {
  std::string out;
  for (const Delivery& d : deliveries) {
    if (d.target != id) continue;
    for (const KeyStroke& s : d.strokes)
      if (s.kind == KeyStroke::Kind::Char) utf8_append(out, s.ch);
  }
  return out;
}

}  // namespace padix::platform::fake
