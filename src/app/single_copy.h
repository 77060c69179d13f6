// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// One Padix per desktop session: the running copy listens on a local socket in the user's
// runtime folder; a second copy hands it its command line (a template to run, or nothing:
// "show yourself") and ends.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

class QSocketNotifier;

namespace padix::app {

// What a second copy sends.
struct Encarrec {
  QString carpeta;     // the second copy's current folder, for relative names
  QStringList args;    // its arguments
};

// The second copy's side: true when the running copy took the request. Waits at most a few
// seconds for an answer (a running copy stuck in a box still answers: the socket is served by
// its event loop, boxes included). Only a copy of this user's own is spoken to.
bool lliura_a_la_copia_en_marxa(const QString& socket, const Encarrec& encarrec);

// The running copy's side.
class CopiaUnica : public QObject {
  Q_OBJECT
 public:
  explicit CopiaUnica(QObject* parent = nullptr);
  ~CopiaUnica() override;
  // Listens on `socket` (the lock is ours, so any old file there is stale); only this user can
  // connect. False when it cannot listen: second copies then say the program runs.
  bool escolta(const QString& socket);
  std::function<void(const Encarrec&)> rebut;

 private:
  void accept_all();
  void deliver(const Encarrec& e);
  int fd_ = -1;
  std::string path_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace padix::app
