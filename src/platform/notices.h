// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Messages that must not stop anyone: in run mode a failure is told without a box and without
// taking the focus (the status line, a notice that fades, the session log).
#include <string>

namespace padix::platform {

class Notices {
 public:
  virtual ~Notices() = default;
  // Tells the text at once and returns at once; the next press works meanwhile.
  virtual void notify(const std::string& text) = 0;
};

}  // namespace padix::platform
