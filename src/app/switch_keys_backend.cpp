// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "app/switch_keys_backend.h"

#include <cstdio>
#include <stdexcept>

#include "platform/evdev/evdev_switch_keys.h"
#include "platform/x11/x11_switch_keys.h"

namespace padix::app {

namespace {

// The switch interface's device first; when it cannot be had (unplugged, no access, held by
// another program) the keys are grabbed on the X server instead.
class DeviceThenDesktop final : public platform::SwitchKeys {
 public:
  DeviceThenDesktop(std::unique_ptr<platform::evdev::EvdevSwitchKeys> device,
                    std::unique_ptr<platform::SwitchKeys> desktop)
      : device_(std::move(device)), desktop_(std::move(desktop)) {}
  bool take(const std::vector<platform::SwitchKey>& keys) override {
    give_back();
    if (device_->take(keys)) {
      active_ = device_.get();
      return true;
    }
    std::fprintf(stderr, "padix: switch device not used: %s\n", device_->why_not().c_str());
    if (desktop_ && desktop_->take(keys)) {
      active_ = desktop_.get();
      return true;
    }
    return false;
  }
  void give_back() override {
    if (active_) active_->give_back();
    active_ = nullptr;
  }
  int descriptor() override { return active_ ? active_->descriptor() : -1; }
  std::vector<platform::SwitchEvent> events() override {
    return active_ ? active_->events() : std::vector<platform::SwitchEvent>{};
  }
  std::string name() const override { return active_ ? active_->name() : "none"; }

 private:
  std::unique_ptr<platform::evdev::EvdevSwitchKeys> device_;
  std::unique_ptr<platform::SwitchKeys> desktop_;
  platform::SwitchKeys* active_ = nullptr;
};

std::unique_ptr<platform::SwitchKeys> desktop_grab() {
  try {
    return std::make_unique<platform::x11::X11SwitchKeys>();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "padix: no switch keys on the desktop: %s\n", e.what());
    return nullptr;
  }
}

}  // namespace

std::unique_ptr<platform::SwitchKeys> switch_keys_backend(const access::Settings& s) {
  if (s.switch_device.empty()) return desktop_grab();
  return std::make_unique<DeviceThenDesktop>(std::make_unique<platform::evdev::EvdevSwitchKeys>(s.switch_device),
                                             desktop_grab());
}

}  // namespace padix::app
