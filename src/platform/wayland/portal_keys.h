// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Keystrokes through the desktop's RemoteDesktop portal, for GNOME and KDE on Wayland. Keys are
// sent as keysyms; windows are not known, keys go to the focused window.
#include <memory>
#include <string>

#include "platform/keys_windows.h"
#include "platform/wayland/portal_session.h"

namespace padix::platform::wayland {

class PortalKeys final : public KeysAndWindows {
 public:
  static constexpr std::chrono::seconds kAnswerTimeout = PortalSession::kAnswerTimeout;

  explicit PortalKeys(std::shared_ptr<PortalSession> session);
  // A session of its own: see PortalSession.
  PortalKeys(const std::string& token_file, const std::string& bus_address = {},
             std::chrono::milliseconds answer_timeout = kAnswerTimeout);
  PortalKeys(const PortalKeys&) = delete;
  PortalKeys& operator=(const PortalKeys&) = delete;

  // The session, for the portal's pointer.
  const std::shared_ptr<PortalSession>& session() const { return session_; }

  std::string window_title(WindowId) override { return {}; }
  bool activate_by_title(const std::string&) override { return true; }
  bool send_keys(const std::vector<KeyStroke>& strokes) override;
  std::vector<WindowInfo> top_level_windows() override { return {}; }
  std::optional<Rect> outer_rect(WindowId) override { return std::nullopt; }
  WindowId foreground_window() override { return kNoWindow; }
  bool focus_window(WindowId) override { return false; }
  bool restore_window(WindowId) override { return false; }
  bool window_command(WindowId, WindowCommand) override { return false; }
  bool follows_windows() const override { return false; }

 private:
  bool keysym(std::uint32_t sym, bool down);

  std::shared_ptr<PortalSession> session_;
};

}  // namespace padix::platform::wayland
