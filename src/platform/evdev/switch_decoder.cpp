// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "platform/evdev/switch_decoder.h"

#include <linux/input-event-codes.h>

namespace padix::platform::evdev {

std::optional<SwitchEvent> SwitchDecoder::feed(const KeyEvent& e, std::int64_t time_ms) const {
  if (e.type != EV_KEY || e.value == 2) return std::nullopt;
  const auto it = switches_.find(e.code);
  if (it == switches_.end()) return std::nullopt;
  return SwitchEvent{it->second, e.value != 0, time_ms};
}

}  // namespace padix::platform::evdev
