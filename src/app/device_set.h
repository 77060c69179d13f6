// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The real input devices of the program: the two tablet libraries, the serial tablet and the
// dance pad, their hardware access registered for every model of their kind.
#include <functional>
#include <memory>
#include <string>

#include "devices/dance_pad.h"
#include "devices/drivers.h"
#include "devices/serial_tablet.h"
#include "platform/devicelibs/device_libraries.h"
#include "platform/platform.h"
#include "run/devices.h"

namespace padix::app {

class EquipDispositius {
 public:
  explicit EquipDispositius(platform::Platform& p);

  // Registers every driver.
  void registra(run::Dispositius& d);
  // Reads the serial port names and the tablet's identification from PADIX.INI; the
  // touch-tablet library finds COMn through PADIX_COMn.
  void prepara(const std::string& ini_path);
  // Why a tablet of the model was not found although one is plugged in (no right to read
  // it), as a sentence for the user; empty when there is nothing to add.
  std::string motiu_no_trobat(const run::DriverModel* model);

  std::string cami_port(int port_code) const;
  platform::TabletLibrary& tauleta() { return tauleta_; }
  platform::GeniusLibrary& genius() { return genius_; }
  devices::TauletaNova& nova() { return nova_; }

 private:
  platform::Platform& p_;
  std::string ini_;
  platform::TabletLibraryLoader tauleta_;
  platform::GeniusLibraryLoader genius_;
  platform::SysfsInputAccess access_;
  devices::TauletaNova nova_;
  devices::BallJoystick ball_;
  devices::DriverBall* pad_ = nullptr;  // owned by the run loop's devices
};

}  // namespace padix::app
