// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "app/desktop_backends.h"

#include <QCoreApplication>

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "files/profile_files.h"
#include "i18n/messages.h"
#include "i18n/wayland_texts.h"
#include "platform/wayland/layout_keys.h"
#include "platform/wayland/portal_keys.h"
#include "platform/wayland/portal_pointer.h"
#include "platform/wayland/uinput_devices.h"
#include "platform/wayland/wayland_connection.h"
#include "platform/wayland/wayland_keys_windows.h"
#include "platform/wayland/wayland_pointer.h"
#include "platform/x11/x11_keys_windows.h"
#include "platform/x11/x11_pointer.h"
#include "run/config.h"
#include "run/desktop_language.h"

namespace padix::app {

namespace {

// A pointer that cannot be moved: where no backend can inject pointer events.
class FixedPointer final : public platform::Pointer {
 public:
  FixedPointer(int w, int h) : size_{w, h}, at_{w / 2, h / 2} {}
  platform::Point position() override { return at_; }
  platform::Point screen_size() override { return size_; }
  void move_to(platform::Point) override {}
  void button(platform::MouseButton, bool) override {}
  bool can_move() const override { return false; }

 private:
  platform::Point size_, at_;
};

}  // namespace

BackendsEscriptori::BackendsEscriptori(const std::string& ini_path) {
  platform::IniProfileFiles profiles;
  // The notices below come before the main window reads its settings: in the user's language.
  set_language(run::llegeix_configuracio(profiles, ini_path, run::idioma_de_l_escriptori()).idioma);
  const std::string setting = run::llegeix_escriptori(profiles, ini_path);
  const bool automatic = setting != "X11" && setting != "WAYLAND";
  const run::Escriptori e = run::tria_escriptori(setting, std::getenv("WAYLAND_DISPLAY"));
  std::string why;
  if (e == run::Escriptori::Wayland) {
    try {
      connection_ = std::make_unique<platform::wayland::WaylandConnection>();
    } catch (const std::exception& ex) {
      why = ex.what();
    }
  }
  if (connection_) {
    try {
      keys_ = std::make_unique<platform::wayland::WaylandKeysAndWindows>(*connection_, kIdAplicacio);
    } catch (const std::exception& ex) {
      why = ex.what();
      // GNOME and KDE: the remote-desktop portal, allowed by the user once.
      const std::string folder = ini_path.substr(0, ini_path.find_last_of('/'));
      try {
        portal_ = std::make_shared<platform::wayland::PortalSession>(folder + "/portal-token");
        keys_ = std::make_unique<platform::wayland::PortalKeys>(portal_);
        notice_ = text_tecles_sense_finestres();
      } catch (const platform::wayland::PortalRefused& refused) {
        why += std::string("; ") + refused.what();
        refused_ = true;
      } catch (const std::exception& ex2) {
        why += std::string("; ") + ex2.what();
      }
      // The kernel's virtual devices, where the seat's user may make them: keys through the
      // user's own layout, to the focused window.
      if (!keys_ && ::access("/dev/uinput", W_OK) == 0) {
        try {
          keys_ = std::make_unique<platform::wayland::UinputKeys>(platform::wayland::active_layout_names());
          notice_ = text_tecles_sense_finestres();
        } catch (const std::exception& ex2) {
          why += std::string("; ") + ex2.what();
        }
      }
    }
    if (keys_) {
      try {
        pointer_ = std::make_unique<platform::wayland::WaylandPointer>(*connection_);
      } catch (const std::exception& ex) {
        // The portal's pointer, granted with its keys.
        if (portal_) {
          try {
            pointer_ = std::make_unique<platform::wayland::PortalPointer>(portal_, connection_->layout_width(),
                                                                         connection_->layout_height());
          } catch (const std::exception&) {
          }
        }
        if (!pointer_) {
          try {
            pointer_ = std::make_unique<platform::wayland::UinputPointer>(connection_->layout_width(),
                                                                         connection_->layout_height());
          } catch (const std::exception& ex2) {
            // Keys work; MOUSE cannot move the pointer here.
            pointer_ = std::make_unique<FixedPointer>(connection_->layout_width(), connection_->layout_height());
            notice_ += (notice_.empty() ? "" : " ") + text_sense_punter();
          }
        }
      }
    }
    if (!keys_ || !pointer_) {
      pointer_.reset();
      keys_.reset();
      portal_.reset();
      connection_.reset();
      notice_.clear();
    }
  }
  if (!connection_) {
    const char* display = std::getenv("DISPLAY");
    if (e == run::Escriptori::X11 || (automatic && display && *display)) {
      if (open_x11() && e == run::Escriptori::Wayland)
        notice_ = (refused_ ? text_portal_refusat() + " " : std::string()) + text_nomes_xwayland(why);
    } else {
      error_ = refused_ ? text_portal_refusat() : text_sense_wayland(why);
    }
  }
  const char* qpa = std::getenv("QT_QPA_PLATFORM");
  if (!qpa || !*qpa) {
    // The sheet's window and the backends on the same display.
    if (connection_) setenv("QT_QPA_PLATFORM", "wayland", 1);
    else if (std::getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "xcb", 1);
  }
}

void BackendsEscriptori::watch_events() {
  if (!connection_ || events_) return;
  // Window events are read as they come, so the compositor never waits on a full socket.
  // The application owns the notifier: it goes with the event loop, before the connection.
  events_ = new QSocketNotifier(connection_->fd(), QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(events_, &QSocketNotifier::activated, events_, [this] {
    if (!connection_->dispatch()) events_->setEnabled(false);
  });
}

BackendsEscriptori::~BackendsEscriptori() {
  pointer_.reset();
  keys_.reset();
  portal_.reset();
  connection_.reset();
}

bool BackendsEscriptori::open_x11() {
  try {
    keys_ = std::make_unique<platform::x11::X11KeysAndWindows>();
    pointer_ = std::make_unique<platform::x11::X11Pointer>();
    return true;
  } catch (const std::exception& ex) {
    keys_.reset();
    pointer_.reset();
    error_ = text_sense_pantalla_x(ex.what());
    return false;
  }
}

}  // namespace padix::app
