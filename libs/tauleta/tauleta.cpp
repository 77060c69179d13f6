// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "tauleta.h"

#include <cstdlib>
#include <string>

#include "input_device.h"

namespace {

using padix::evdev::DeviceSlot;
using padix::evdev::Kind;

DeviceSlot& tablet() {
  static DeviceSlot slot;
  return slot;
}
int16_t found_port = 0;
int16_t open_port = -1;
std::string open_chosen;  // the chosen device the open one was found for

// The tty name behind COMn.
std::string tty_of(int n) {
  const std::string var = "PADIX_COM" + std::to_string(n);
  std::string path = "/dev/ttyS" + std::to_string(n - 1);
  if (const char* named = std::getenv(var.c_str()); named && *named) path = named;
  if (char* real = ::realpath(path.c_str(), nullptr)) {
    path = real;
    std::free(real);
  }
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

extern "C" {

int16_t TestTauleta(int16_t port, int32_t /*delay*/) {
  const bool automatic = port == 0 || port == 7;
  const bool serial = port >= 3 && port <= 6;
  if (!automatic && !serial) return 0;
  // The device the user chose in PADIX.INI ([Padix] Dispositiu), handed over by the program;
  // another choice opens the device chosen now.
  const char* chosen = std::getenv("PADIX_DISPOSITIU");
  const std::string wanted = chosen ? chosen : "";
  if (tablet().is_open() && open_port == port && open_chosen == wanted) return 1;
  open_port = -1;
  open_chosen = wanted;
  tablet().close();
  if (!tablet().find(Kind::Touch, serial ? tty_of(port - 2) : std::string(), 1,
                     chosen && !serial ? chosen : "")) {
    tablet().close();
    return 0;
  }
  open_port = port;
  found_port = automatic ? int16_t{7} : port;
  return 1;
}

int16_t GetPortTauleta(void) { return found_port; }

int32_t LlegeixTauleta(int32_t* xy) {
  int32_t x = 0, y = 0;
  const bool pressed = tablet().read(120, x, y);
  if (xy) {
    xy[0] = x;
    xy[1] = y;
  }
  return pressed ? 1 : 0;
}

}  // extern "C"
