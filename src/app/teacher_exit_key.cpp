// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "app/teacher_exit_key.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>

namespace padix::app {

TeacherExitKey::TeacherExitKey(QObject* parent) : QObject(parent) {
  if (QGuiApplication::platformName() != "xcb") return;
  keys_ = std::make_unique<platform::x11::X11ExitKeyGrab>();
  if (!keys_->ok()) {
    keys_.reset();
    return;
  }
  notifier_ = new QSocketNotifier(keys_->descriptor(), QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { read_events(); });
  hold_timer_ = new QTimer(this);
  hold_timer_->setSingleShot(true);
  connect(hold_timer_, &QTimer::timeout, this, [this] {
    if (down_ && held) held();
    down_ = false;
  });
}

TeacherExitKey::~TeacherExitKey() = default;

void TeacherExitKey::set_active(bool on) {
  if (keys_) keys_->grab(on);
  if (!on) {
    down_ = false;
    if (hold_timer_) hold_timer_->stop();
  }
}

void TeacherExitKey::read_events() {
  if (!keys_) return;
  for (const bool pressed : keys_->events()) {
    if (pressed) {
      if (!down_) {
        down_ = true;
        hold_timer_->start(hold_ms_);
      }
    } else {
      if (down_ && hold_timer_->isActive()) {
        hold_timer_->stop();
        if (released_early) released_early();
      }
      down_ = false;
    }
  }
}

}  // namespace padix::app
