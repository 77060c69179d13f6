// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// A serial port with receive events.
#include <functional>
#include <string>

namespace padix::platform {

struct SerialSettings {
  int baud = 9600;
  int data_bits = 8;
  char parity = 'N';  // 'N', 'E', 'O'
  int stop_bits = 1;
};

class SerialPort {
 public:
  virtual ~SerialPort() = default;
  // port is a device path; false when it cannot be opened.
  virtual bool open(const std::string& port, const SerialSettings& settings) = 0;
  virtual void close() = 0;
  virtual bool is_open() const = 0;
  virtual bool write(const std::string& bytes) = 0;
  // Drops what the line delivered and nobody read yet (replies and packets left from before).
  virtual void flush_input() {}
  // Called on the UI thread with the bytes that arrived.
  virtual void on_receive(std::function<void(const std::string&)> handler) = 0;
  // Called on the UI thread when the line reports a problem; lost is true when the port has
  // gone (a USB adapter pulled out) and was closed.
  virtual void on_error(std::function<void(const std::string& text, bool lost)> handler) {
    (void)handler;
  }
  // The system's text for the last failure (open, write).
  virtual std::string error_text() const { return {}; }
  // The last open failed for lack of rights on the device.
  virtual bool permission_denied() const { return false; }
};

}  // namespace padix::platform
