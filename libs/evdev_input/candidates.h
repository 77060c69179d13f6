// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The touch devices the user may choose for the touch tablet model ([Padix] Dispositiu).
#include <string>
#include <vector>

namespace padix::evdev {

struct Candidate {
  std::string node;    // /dev/input/eventN
  std::string name;    // the kernel's device name
  std::string by_id;   // its /dev/input/by-id link, empty when it has none
  bool screen = false; // it drives the display (a touch screen)
  // What PADIX.INI keeps: the by-id path, which names this one device across restarts, else
  // the name (the event number changes from boot to boot).
  std::string key() const { return by_id.empty() ? name : by_id; }
};

// Every touch device, touch screens included, in event-node order.
std::vector<Candidate> list_candidates();

}  // namespace padix::evdev
