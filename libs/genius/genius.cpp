// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "genius.h"

#include "input_device.h"

namespace {

using padix::evdev::DeviceSlot;
using padix::evdev::Kind;

constexpr int32_t kSpan = 3050;

DeviceSlot& tablet() {
  static DeviceSlot slot;
  return slot;
}

}  // namespace

extern "C" {

int16_t IniciaTabla(int16_t port) {
  tablet().close();
  if (port < 1 || port > 4) return -1;
  if (!tablet().find(Kind::Pen, {}, port)) {
    tablet().close();
    return -1;
  }
  return 0;
}

int16_t LeeTabla(int32_t* x, int32_t* y) {
  int32_t px = 0, py = 0;
  const bool pressed = tablet().read(kSpan, px, py);
  if (x) *x = pressed ? px : 0;
  if (y) *y = pressed ? kSpan - py : 0;
  return pressed ? 1 : 0;
}

int16_t BuscaTabla(void) {
  return padix::evdev::find_devices(Kind::Pen).empty() ? 0 : 1;
}

int16_t FinalizaTabla(void) {
  tablet().close();
  return 0;
}

}  // extern "C"
