// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "app/qt_clock.h"

#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>

namespace padix::app {

void QtClock::watch_windows(platform::KeysAndWindows* keys) {
  delete notifier_;
  notifier_ = nullptr;
  keys_ = keys;
  if (!keys_) return;
  const int fd = keys_->change_fd();
  if (fd < 0) return;
  notifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier_, &QSocketNotifier::activated, notifier_, [this] { changed(); });
}

void QtClock::changed() {
  if (keys_ && !keys_->take_changes()) return;
  if (on_window_change) on_window_change();
  // A copy: a check may end its wait and so leave the list.
  const auto waits = waits_;
  for (const auto* check : waits)
    if (std::find(waits_.begin(), waits_.end(), check) != waits_.end()) (*check)();
}

bool QtClock::wait_until(const std::function<bool()>& done, int timeout_ms, int recheck_ms) {
  if (done()) return true;
  if (timeout_ms <= 0) return false;
  QEventLoop loop;
  bool met = false;
  const std::function<void()> check = [&] {
    if (met) return;
    if (done()) {
      met = true;
      loop.quit();
    }
  };
  QTimer recheck;
  recheck.setInterval(std::max(recheck_ms, 10));
  QObject::connect(&recheck, &QTimer::timeout, &loop, [&] {
    // Events already read off the connection raise no notification: take them here.
    if (keys_) keys_->take_changes();
    check();
  });
  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
  waits_.push_back(&check);
  recheck.start();
  deadline.start(timeout_ms);
  loop.exec();
  waits_.erase(std::find(waits_.begin(), waits_.end(), &check));
  return met || done();
}

}  // namespace padix::app
