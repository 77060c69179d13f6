// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Program-wide run state that the action engine reads and writes.
#include <cstdint>
#include <deque>
#include <set>
#include <string>

#include "common/numbers.h"
#include "platform/keys_windows.h"

namespace padix {

// A program started whose window has not shown yet.
struct PendingLaunch {
  int pid = 0;                           // 0 when the process backend cannot tell
  std::string program;                   // as the template named it, for messages
  std::string match_name;                // the program started, for desktops that give app ids
  std::set<platform::WindowId> before;   // windows open at the launch: never its own
  std::int64_t started_ms = 0;
  bool at_start = false;                 // a start program of run mode
};

struct RunState {
  bool dispositiu_present = false;  // a physical input device is open
  i16 punt_pendent_x = 0;      // the press point handed to activa_area
  i16 punt_pendent_y = 0;
  i16 darrera_area = 0;        // last area executed, cleared after a release
  platform::WindowId finestra_destinacio = platform::kNoWindow;
  std::string finestres_llancades;  // "HEX " entries, newest first
  std::string memoria;              // the memory register
  std::string cataleg_programes = "|";
  bool veu_activa = false;          // the speech engine was found
  std::string midi_actual;
  // Launches waiting for their window, oldest first; each is settled in this order.
  std::deque<PendingLaunch> llancaments_pendents;
  int espera_finestra_ms = 30000;  // how long a launched program has to show its window
};

}  // namespace padix
