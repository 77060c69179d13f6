// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The keys, windows and pointer backends of the desktop the program runs on: X11, or Wayland
// (see docs/platform.md). The choice is made before the toolkit starts, so Qt runs on the same
// kind of display.
#include <QSocketNotifier>

#include <memory>
#include <string>

#include "platform/keys_windows.h"
#include "platform/pointer.h"
#include "run/desktop_choice.h"

namespace padix::platform::wayland {
class WaylandConnection;
class PortalSession;
}

namespace padix::app {

// The name Wayland desktops know the program's windows by (their app_id): the desktop file's
// name (org.padix.Padix.desktop), so the desktop finds the program's icon and name for them.
inline constexpr const char* kIdAplicacio = "org.padix.Padix";

class BackendsEscriptori {
 public:
  // Reads "Escriptori" from the PADIX.INI at `ini_path`, opens the backends of the desktop it
  // and the environment choose, and points Qt at the same kind of display unless
  // QT_QPA_PLATFORM names one. A Wayland desktop without a virtual keyboard falls back to X11
  // through Xwayland when the choice was automatic and DISPLAY is set. Call before
  // QApplication; error() says why nothing opened.
  explicit BackendsEscriptori(const std::string& ini_path);
  ~BackendsEscriptori();
  // Reads the compositor's events as they come, from the event loop (once it exists).
  void watch_events();

  bool ok() const { return keys_ && pointer_; }
  const std::string& error() const { return error_; }
  // A notice for the user when the backends work with less than the desktop could give.
  const std::string& notice() const { return notice_; }
  bool wayland() const { return connection_ != nullptr; }
  platform::KeysAndWindows& keys() { return *keys_; }
  platform::Pointer& pointer() { return *pointer_; }

 private:
  bool open_x11();
  std::unique_ptr<platform::wayland::WaylandConnection> connection_;
  std::unique_ptr<platform::KeysAndWindows> keys_;
  std::unique_ptr<platform::Pointer> pointer_;
  std::shared_ptr<platform::wayland::PortalSession> portal_;  // keys and pointer through the portal
  QSocketNotifier* events_ = nullptr;
  std::string error_, notice_;
  bool refused_ = false;  // the user said no to the portal
};

}  // namespace padix::app
