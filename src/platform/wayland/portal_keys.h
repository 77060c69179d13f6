#pragma once
// Keystrokes through the desktop's RemoteDesktop portal (org.freedesktop.portal.RemoteDesktop
// over the session bus), for GNOME and KDE on Wayland: the user allows it once, and the restore
// token the portal gives back is kept so later starts ask nothing. Keys are sent as keysyms;
// windows are not known, keys go to the focused window.
#include <dbus/dbus.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

#include "platform/keys_windows.h"

namespace padix::platform::wayland {

// The user (or the desktop's policy) said no to the portal's question.
class PortalRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PortalKeys final : public KeysAndWindows {
 public:
  // How long the user may take to answer the portal's question.
  static constexpr std::chrono::seconds kAnswerTimeout{120};

  // Opens a session on the bus at `bus_address` (the session bus when empty), with the restore
  // token kept in `token_file` if any, and writes the new token there (user-only). Throws
  // PortalRefused when refused, std::runtime_error when there is no portal or it fails.
  PortalKeys(const std::string& token_file, const std::string& bus_address = {},
             std::chrono::milliseconds answer_timeout = kAnswerTimeout);
  ~PortalKeys() override;
  PortalKeys(const PortalKeys&) = delete;
  PortalKeys& operator=(const PortalKeys&) = delete;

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
  using Results = std::map<std::string, std::string>;  // string and uint32 results, as text
  // Calls a portal method that answers through a Request object; its response code and results.
  std::pair<std::uint32_t, Results> request(const char* method, const std::string& token,
                                            const std::map<std::string, std::string>& str_options,
                                            const std::map<std::string, std::uint32_t>& uint_options,
                                            bool with_session, bool with_parent,
                                            std::chrono::milliseconds timeout);
  bool keysym(std::uint32_t sym, bool down);

  DBusConnection* bus_ = nullptr;
  std::string sender_;   // our unique name as the portal writes it in object paths
  std::string session_;  // the session's object path
  int tokens_ = 0;
};

}  // namespace padix::platform::wayland
