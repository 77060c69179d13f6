// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Time, sleeping and the event pump of the Qt program; the beep of the X server.
#include <QApplication>
#include <QCoreApplication>
#include <QTime>
#include <chrono>
#include <functional>
#include <vector>

#include "platform/beep.h"
#include "platform/clock.h"
#include "platform/keys_windows.h"

class QSocketNotifier;

namespace padix::app {

class QtClock : public platform::Clock {
 public:
  std::int64_t now_ms() override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  }
  double seconds_since_midnight() override {
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
  }
  // The window's events run meanwhile: nothing on its thread may stop it.
  void sleep_ms(int ms) override { wait_until([] { return false; }, ms, ms); }
  void process_events() override { QCoreApplication::processEvents(); }
  // A local event loop woken by the desktop's window changes, a slow re-check and the
  // deadline: nothing spins while it waits.
  bool wait_until(const std::function<bool()>& done, int timeout_ms, int recheck_ms = 250) override;

  // Where window changes are heard (the X connection of the key sender).
  void watch_windows(platform::KeysAndWindows* keys);
  // Runs at every change of the desktop's windows, waiting or not.
  std::function<void()> on_window_change;

 private:
  void changed();
  platform::KeysAndWindows* keys_ = nullptr;
  QSocketNotifier* notifier_ = nullptr;
  std::vector<const std::function<void()>*> waits_;  // innermost last
};

class QtBeep : public platform::Beep {
 public:
  void beep() override { QApplication::beep(); }
};

}  // namespace padix::app
