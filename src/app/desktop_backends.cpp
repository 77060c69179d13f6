#include "app/desktop_backends.h"

#include <QCoreApplication>

#include <cstdlib>
#include <stdexcept>

#include "files/profile_files.h"
#include "i18n/wayland_texts.h"
#include "platform/wayland/wayland_connection.h"
#include "platform/wayland/wayland_keys_windows.h"
#include "platform/wayland/wayland_pointer.h"
#include "platform/x11/x11_keys_windows.h"
#include "platform/x11/x11_pointer.h"

namespace padix::app {

BackendsEscriptori::BackendsEscriptori(const std::string& ini_path) {
  platform::IniProfileFiles profiles;
  const std::string setting = run::llegeix_escriptori(profiles, ini_path);
  const bool automatic = setting != "X11" && setting != "WAYLAND";
  const run::Escriptori e = run::tria_escriptori(setting, std::getenv("WAYLAND_DISPLAY"));
  std::string why;
  if (e == run::Escriptori::Wayland) {
    try {
      connection_ = std::make_unique<platform::wayland::WaylandConnection>();
      keys_ = std::make_unique<platform::wayland::WaylandKeysAndWindows>(*connection_, kIdAplicacio);
      pointer_ = std::make_unique<platform::wayland::WaylandPointer>(*connection_);
    } catch (const std::exception& ex) {
      why = ex.what();
      pointer_.reset();
      keys_.reset();
      connection_.reset();
    }
  }
  if (!connection_) {
    const char* display = std::getenv("DISPLAY");
    if (e == run::Escriptori::X11 || (automatic && display && *display)) {
      if (open_x11() && e == run::Escriptori::Wayland) notice_ = text_nomes_xwayland(why);
    } else {
      error_ = text_sense_wayland(why);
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
