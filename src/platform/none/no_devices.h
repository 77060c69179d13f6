// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The device services for a machine where none of them is connected: no joystick, no serial
// port that opens, no camera. The program then runs with the on-screen tablet. Drivers for real
// devices replace these one by one.
#include "platform/capture.h"
#include "platform/joystick.h"
#include "platform/serial_port.h"

namespace padix::platform {

class NoJoystick : public Joystick {
 public:
  std::optional<JoystickState> read(int) override { return std::nullopt; }
};

class NoSerialPort : public SerialPort {
 public:
  bool open(const std::string&, const SerialSettings&) override { return false; }
  void close() override {}
  bool is_open() const override { return false; }
  bool write(const std::string&) override { return false; }
  void on_receive(std::function<void(const std::string&)>) override {}
};

class NoCapture : public Capture {
 public:
  bool start() override { return false; }
  void stop() override {}
  bool is_open() const override { return false; }
  bool frame(Frame&) override { return false; }
  bool save_frame_bmp(const std::string&) override { return false; }
  void mirall(std::function<std::pair<bool, bool>()>) override {}
};

}  // namespace padix::platform
