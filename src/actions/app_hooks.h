// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// What the action engine asks of the main window.
#include <string>

namespace padix {

class AppHooks {
 public:
  virtual ~AppHooks() = default;
  // The hourglass over the on-screen tablet while key runs are sent.
  virtual void set_tablet_busy(bool busy) = 0;
  // Leave run mode and end the program.
  virtual void close_program() = 0;
  // Load another template (already made absolute) and show its first page.
  virtual void load_template(const std::string& path) = 0;
  // Key runs wait for this program's window ("Esperant <program>…"); empty when none waits.
  virtual void waiting_for(const std::string& /*program*/) {}
  // A program was started whose window is still to come: the window watches for it.
  virtual void launch_pending() {}
};

}  // namespace padix
