// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// fuzz-deps: padix_devices padix_platform_fake
// The serial tablet's receive handling: any bytes, cut into arrivals anywhere, in reply and
// packet mode, never crash, never give a position outside the overlay, and keep the reply
// text bounded.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <string>

#include "devices/serial_tablet.h"
#include "platform/fake/fake_platform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || size > 65536) return 0;
  padix::platform::fake::FakePlatform fp;
  padix::devices::TauletaNova nova(fp.serial, fp.clock, fp.dialogs, fp.beep);
  if (!nova.obre("/dev/ttyS0")) return 0;
  nova.en_posicio = [](padix::devices::PuntNova p) {
    const bool none = p.x == 0 && p.y == 0;
    if (!none && (p.x < 0 || p.x >= 120 || p.y < 0 || p.y >= 120)) __builtin_trap();
  };
  nova.mode_serie = data[0] & 1;
  std::size_t i = 1;
  while (i < size) {
    // Each arrival: a length byte, then that many bytes.
    const std::size_t len = data[i];
    ++i;
    const std::size_t n = std::min(len, size - i);
    nova.envia_ordre("@X");
    fp.serial.receive(std::string(reinterpret_cast<const char*>(data + i), n));
    i += n;
    if (nova.resposta_serie.size() > 4096) __builtin_trap();
    if (n == 0) nova.mode_serie = static_cast<padix::i16>(1 - nova.mode_serie);
  }
  return 0;
}
