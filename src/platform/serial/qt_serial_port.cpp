// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "platform/serial/qt_serial_port.h"

#include <QSerialPort>

namespace padix::platform {

QtSerialPort::QtSerialPort() : port_(std::make_unique<QSerialPort>()) {
  QObject::connect(port_.get(), &QSerialPort::readyRead, [this] {
    const QByteArray data = port_->readAll();
    if (!data.isEmpty() && receive_) receive_(data.toStdString());
  });
  QObject::connect(port_.get(), &QSerialPort::errorOccurred, [this](QSerialPort::SerialPortError e) {
    if (e == QSerialPort::NoError || !port_->isOpen()) return;
    error_ = port_->errorString().toStdString();
    const bool lost = e == QSerialPort::ResourceError;
    if (lost) port_->close();  // the device is gone; reading it again would only fail again
    port_->clearError();
    if (error_handler_) error_handler_(error_, lost);
  });
}

QtSerialPort::~QtSerialPort() { close(); }

bool QtSerialPort::open(const std::string& port, const SerialSettings& s) {
  close();
  error_.clear();
  denied_ = false;
  port_->setPortName(QString::fromStdString(port));
  port_->setBaudRate(s.baud);
  port_->setDataBits(static_cast<QSerialPort::DataBits>(s.data_bits));
  port_->setParity(s.parity == 'E'   ? QSerialPort::EvenParity
                   : s.parity == 'O' ? QSerialPort::OddParity
                                     : QSerialPort::NoParity);
  port_->setStopBits(s.stop_bits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
  port_->setFlowControl(QSerialPort::NoFlowControl);
  if (port.empty() || !port_->open(QIODevice::ReadWrite)) {
    error_ = port.empty() ? std::string("no serial device for this port")
                          : port_->errorString().toStdString();
    denied_ = port_->error() == QSerialPort::PermissionError;
    port_->clearError();
    return false;
  }
  return true;
}

void QtSerialPort::close() {
  if (port_->isOpen()) port_->close();
}

bool QtSerialPort::is_open() const { return port_->isOpen(); }

bool QtSerialPort::write(const std::string& bytes) {
  if (!port_->isOpen()) return false;
  return port_->write(bytes.data(), static_cast<qint64>(bytes.size())) ==
         static_cast<qint64>(bytes.size());
}

void QtSerialPort::flush_input() {
  if (!port_->isOpen()) return;
  port_->clear(QSerialPort::Input);
  port_->readAll();
}

void QtSerialPort::on_receive(std::function<void(const std::string&)> handler) {
  receive_ = std::move(handler);
}

void QtSerialPort::on_error(std::function<void(const std::string&, bool)> handler) {
  error_handler_ = std::move(handler);
}

}  // namespace padix::platform
