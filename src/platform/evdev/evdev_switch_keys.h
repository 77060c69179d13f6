// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Switch keys read from the switch interface's own input device, grabbed so that its key
// presses reach neither the desktop nor any application. Nothing else of the keyboard is
// touched.
#include <string>

#include "platform/evdev/switch_decoder.h"
#include "platform/switch_keys.h"

namespace padix::platform::evdev {

class EvdevSwitchKeys final : public SwitchKeys {
 public:
  explicit EvdevSwitchKeys(std::string node) : node_(std::move(node)) {}
  ~EvdevSwitchKeys() override;

  // Opens and grabs the node; false when it cannot be opened, lacks one of the keys, or
  // another program holds its grab.
  bool take(const std::vector<SwitchKey>& keys) override;
  void give_back() override;
  int descriptor() override { return fd_; }
  std::vector<SwitchEvent> events() override;
  std::string name() const override { return "evdev " + node_ + (grabbed_ ? "" : " (not grabbed)"); }
  // Why the last take() failed.
  const std::string& why_not() const { return why_; }

 private:
  std::string node_, why_;
  int fd_ = -1;
  bool grabbed_ = false;
  SwitchDecoder decoder_{{}};
};

}  // namespace padix::platform::evdev
