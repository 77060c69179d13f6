// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "app/desktop_open.h"

#include <QTimer>
#include <chrono>
#include <memory>

namespace padix::app {

namespace {

// An application still running after this has shown the document.
constexpr int kStartMs = 5000;
// Often at first, to answer a quick failure at once; then seldom, while the application runs.
constexpr int kPollMs = 100;
constexpr int kSlowPollMs = 1000;

}  // namespace

bool opening_failed(int exit_code, int after_ms) {
  if (exit_code == 0) return false;
  if (exit_code >= 1 && exit_code <= 3) return true;
  return after_ms < kStartMs;
}

void obre_per_a_l_usuari(QWidget* owner, platform::Processes& processes, const std::string& path,
                         std::function<void()> failed) {
  std::shared_ptr<const platform::Opening> opening = processes.open_document_watched(path);
  if (!opening) {
    failed();
    return;
  }
  if (const auto code = opening->exit_code()) {
    if (opening_failed(*code, 0)) failed();
    return;
  }
  // The timer belongs to the window: it goes with it when the window closes first.
  auto* timer = new QTimer(owner);
  const auto started = std::chrono::steady_clock::now();
  QObject::connect(timer, &QTimer::timeout, owner, [timer, opening, started, failed] {
    const int waited = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                            std::chrono::steady_clock::now() - started)
                                            .count());
    const auto code = opening->exit_code();
    if (!code) {
      if (waited >= kStartMs) timer->setInterval(kSlowPollMs);
      return;
    }
    timer->stop();
    timer->deleteLater();
    if (opening_failed(*code, waited)) failed();
  });
  timer->start(kPollMs);
}

}  // namespace padix::app
