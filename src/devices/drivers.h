// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The hardware access the model drivers (run/drivers/) read through, one per kind of input:
// the touch tablet and the graphics tablet through their libraries, the serial tablet, and the
// joystick of the dance pads.
#include <functional>
#include <string>

#include "devices/dance_pad.h"
#include "devices/serial_tablet.h"
#include "platform/tablet_libraries.h"
#include "run/devices.h"

namespace padix::devices {

class DriverZeta final : public run::Dispositiu {
 public:
  explicit DriverZeta(platform::TabletLibrary& lib) : lib_(lib) {}
  bool inicia(i16 port, std::int32_t retard_port) override;
  std::int32_t llegeix_tauleta(std::int32_t& x, std::int32_t& y) override;
  std::int32_t port_tauleta() override { return lib_.get_port_tauleta(); }

 private:
  platform::TabletLibrary& lib_;
  bool found_ = false;
};

class DriverGenius final : public run::Dispositiu {
 public:
  explicit DriverGenius(platform::GeniusLibrary& lib) : lib_(lib) {}
  bool inicia(i16 port, std::int32_t retard_port) override;
  void finalitza() override { lib_.finaliza_tabla(); }
  std::int32_t lee_tabla(std::int32_t& x, std::int32_t& y) override;

 private:
  platform::GeniusLibrary& lib_;
};

class DriverNova final : public run::Dispositiu {
 public:
  // port_path maps a port code to the serial device.
  DriverNova(TauletaNova& nova, std::function<std::string(int)> port_path)
      : nova_(nova), port_path_(std::move(port_path)) {}
  // Port codes 3..6 open COM1..COM4; any other code looks for the tablet on every serial
  // port (COM1..COM4 as mapped, then USB serial adapters) and keeps the first that answers.
  bool inicia(i16 port, std::int32_t retard_port) override;
  void finalitza() override { nova_.tanca(); }
  // The port code where the tablet answered (3..6), 0 for an adapter outside COM1..COM4.
  std::int32_t port_tauleta() override { return found_port_; }

 private:
  TauletaNova& nova_;
  std::function<std::string(int)> port_path_;
  i16 found_port_ = 0;
};

class DriverBall final : public run::Dispositiu {
 public:
  explicit DriverBall(BallJoystick& pad) : pad_(pad) {}
  bool inicia(i16, std::int32_t) override { return pad_.inicia(triat); }
  // The joystick chosen in PADIX.INI ([Padix] Joystick, 1-based); 0: the first that answers.
  int triat = 0;
  std::string direccions_ball() override { return pad_.llegeix_joystick(); }

 private:
  BallJoystick& pad_;
};

}  // namespace padix::devices
