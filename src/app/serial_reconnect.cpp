// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "app/serial_reconnect.h"

#include <QTimer>

#include "devices/serial_tablet.h"
#include "i18n/device_texts.h"

namespace padix::app {

SerialReconnect::SerialReconnect(devices::TauletaNova& nova, Hooks hooks, QObject* parent)
    : QObject(parent), nova_(nova), hooks_(std::move(hooks)), timer_(new QTimer(this)) {
  timer_->setObjectName("ReconnexioSerie");
  timer_->setInterval(1000);
  connect(timer_, &QTimer::timeout, this, [this] { attempt(); });
}

void SerialReconnect::lost() {
  hooks_.status(text_tauleta_desconnectada(hooks_.port_name()));
  timer_->start();
}

bool SerialReconnect::looking() const { return timer_->isActive(); }

void SerialReconnect::attempt() {
  // The start-up sequence lets events run while it waits for replies: no second attempt
  // inside the first.
  if (busy_ || nova_.obert()) return;
  busy_ = true;
  const bool ok = nova_.inicialitza(hooks_.path(), true);
  busy_ = false;
  if (!ok) {
    nova_.tanca();
    return;
  }
  timer_->stop();
  hooks_.found();
}

}  // namespace padix::app
