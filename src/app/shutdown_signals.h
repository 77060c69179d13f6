// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// SIGTERM (a logout, `kill`), SIGINT (Ctrl+C in a terminal) and SIGHUP (the terminal closed)
// delivered to the event loop: the handler only writes the signal's number into a pipe, and a
// socket notifier on the UI thread reads it and emits `demanada`. A second signal while the
// first is still being handled ends the program the default way, so a stuck program can still
// be stopped.
#include <QObject>
#include <atomic>

class QSocketNotifier;

namespace padix::app {

// Set by the signal handler itself, at once: work that holds the event loop (a sound playing)
// watches it and stops, so the shutdown is not kept waiting.
const std::atomic<bool>* sortida_demanada();

class SenyalsSortida : public QObject {
  Q_OBJECT
 public:
  explicit SenyalsSortida(QObject* parent = nullptr);
  ~SenyalsSortida() override;

 signals:
  void demanada(int signal);

 private:
  void llegeix();
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace padix::app
