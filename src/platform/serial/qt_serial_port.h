// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The serial port through QSerialPort on the UI thread: every arrival of data is one receive
// call, and a port that vanishes (a USB adapter pulled out) is closed and reported.
#include <QObject>
#include <functional>
#include <memory>
#include <string>

#include "platform/serial_port.h"

class QSerialPort;

namespace padix::platform {

class QtSerialPort final : public SerialPort {
 public:
  QtSerialPort();
  ~QtSerialPort() override;
  bool open(const std::string& port, const SerialSettings& settings) override;
  void close() override;
  bool is_open() const override;
  bool write(const std::string& bytes) override;
  void flush_input() override;
  void on_receive(std::function<void(const std::string&)> handler) override;
  void on_error(std::function<void(const std::string&, bool)> handler) override;
  std::string error_text() const override { return error_; }
  bool permission_denied() const override { return denied_; }

 private:
  std::unique_ptr<QSerialPort> port_;
  std::function<void(const std::string&)> receive_;
  std::function<void(const std::string&, bool)> error_handler_;
  std::string error_;
  bool denied_ = false;
};

}  // namespace padix::platform
