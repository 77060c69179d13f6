// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// A switch interface's event stream turned into switch presses and releases.
#include <cstdint>
#include <map>
#include <optional>

#include "platform/switch_keys.h"

namespace padix::platform::evdev {

// One kernel input event, as read from the node.
struct KeyEvent {
  std::uint16_t type = 0;
  std::uint16_t code = 0;
  std::int32_t value = 0;
};

class SwitchDecoder {
 public:
  // Kernel key code -> switch number.
  explicit SwitchDecoder(std::map<int, int> switches) : switches_(std::move(switches)) {}
  // Key events of the switches' codes become switch events; autorepeat (value 2) and every
  // other event are dropped. `time_ms` is the event's own time.
  std::optional<SwitchEvent> feed(const KeyEvent& e, std::int64_t time_ms) const;
  const std::map<int, int>& switches() const { return switches_; }

 private:
  std::map<int, int> switches_;
};

}  // namespace padix::platform::evdev
