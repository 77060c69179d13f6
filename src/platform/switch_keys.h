// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Keys taken as scanning switches: while taken they reach no other application, and their
// presses and releases come here instead.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/keys_windows.h"

namespace padix::platform {

struct SwitchKey {
  int number = 1;  // switch 1 or 2
  KeyStroke key;   // Down(key) or a character
};

struct SwitchEvent {
  int number = 1;
  bool down = true;
  // When it happened, in the source's own milliseconds (only compared with the same switch's
  // other events); -1 when the source does not say.
  std::int64_t time_ms = -1;
};

class SwitchKeys {
 public:
  virtual ~SwitchKeys() = default;
  // Takes the keys, giving back any taken before. False (and nothing taken) when one of them
  // cannot be taken: no such key on the keyboard, or another program holds it.
  virtual bool take(const std::vector<SwitchKey>& keys) = 0;
  // Gives every key back.
  virtual void give_back() = 0;
  // A file descriptor that becomes readable when events may wait; -1 when there is none and
  // events() must be polled.
  virtual int descriptor() = 0;
  // The events that arrived since the last call, oldest first.
  virtual std::vector<SwitchEvent> events() = 0;
  // What the backend is, for the log and the docs ("X11 key grab", "evdev /dev/input/event5").
  virtual std::string name() const = 0;
};

}  // namespace padix::platform
