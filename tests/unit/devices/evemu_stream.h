// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Recorded input device streams in evemu-record's text form: the absolute axes ("A:" lines)
// and the events ("E:" lines) with their times.
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "devices/evdev/event_decoder.h"

namespace padix::devices::testing {

struct TimedEvent {
  double time = 0;
  InputEvent event;
};

struct Recording {
  std::string name;
  std::map<int, AxisRange> axes;  // by ABS_ code
  std::vector<TimedEvent> events;
};

inline Recording read_evemu(const std::string& path) {
  Recording r;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream s(line);
    std::string tag;
    s >> tag;
    if (tag == "N:") {
      std::getline(s >> std::ws, r.name);
    } else if (tag == "A:") {
      std::string code;
      AxisRange a;
      s >> code >> a.minimum >> a.maximum;
      r.axes[std::stoi(code, nullptr, 16)] = a;
    } else if (tag == "E:") {
      TimedEvent e;
      std::string type, code;
      s >> e.time >> type >> code >> e.event.value;
      e.event.type = static_cast<std::uint16_t>(std::stoi(type, nullptr, 16));
      e.event.code = static_cast<std::uint16_t>(std::stoi(code, nullptr, 16));
      r.events.push_back(e);
    }
  }
  return r;
}

}  // namespace padix::devices::testing
