// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// fuzz-deps: padix_devices_evdev
// Input event streams: any axis ranges and any sequence of events give presses whose points
// lie on the overlay, and never crash.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "devices/evdev/event_decoder.h"

namespace {

std::int32_t i32(const std::uint8_t* p) {
  std::int32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 16) return 0;
  const padix::devices::AxisRange x{i32(data), i32(data + 4)};
  const padix::devices::AxisRange y{i32(data + 8), i32(data + 12)};
  padix::devices::EventDecoder d(x, y);
  for (std::size_t i = 16; i + 8 <= size; i += 8) {
    padix::devices::InputEvent e;
    std::memcpy(&e.type, data + i, 2);
    std::memcpy(&e.code, data + i + 2, 2);
    e.value = i32(data + i + 4);
    d.feed(e);
    if ((e.code & 7) == 0) {
      const auto r = d.take();
      for (std::int32_t span : {120, 3050}) {
        const auto sx = padix::devices::scale_axis(r.x, x, span);
        const auto sy = padix::devices::scale_axis(r.y, y, span);
        if (sx < 0 || sx > span || sy < 0 || sy > span) __builtin_trap();
      }
    }
    if ((e.code & 0xFF) == 0xEE) d.resync();
    if ((e.code & 0xFF) == 0xEF) d.reset();
  }
  return 0;
}
