// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The serial tablet's port went away mid-run (a USB adapter pulled out): the status line says
// so in the user's language, and the tablet is started again once a second until the port is
// back.
#include <QObject>
#include <functional>
#include <string>

class QTimer;

namespace padix::devices {
class TauletaNova;
}

namespace padix::app {

class SerialReconnect : public QObject {
 public:
  struct Hooks {
    std::function<std::string()> path;             // the configured port's device
    std::function<std::string()> port_name;        // "COM1"
    std::function<void(const std::string&)> status;  // the status line
    std::function<void()> found;                   // the tablet answers again
  };
  SerialReconnect(devices::TauletaNova& nova, Hooks hooks, QObject* parent);

  // The port was lost: start looking for it.
  void lost();
  bool looking() const;

 private:
  void attempt();

  devices::TauletaNova& nova_;
  Hooks hooks_;
  QTimer* timer_ = nullptr;
  bool busy_ = false;
};

}  // namespace padix::app
