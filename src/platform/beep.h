// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The short system beep.
namespace padix::platform {

class Beep {
 public:
  virtual ~Beep() = default;
  virtual void beep() = 0;
};

}  // namespace padix::platform
