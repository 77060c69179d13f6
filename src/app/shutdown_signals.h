#pragma once
// SIGTERM (a logout, `kill`), SIGINT (Ctrl+C in a terminal) and SIGHUP (the terminal closed)
// delivered to the event loop: the handler only writes the signal's number into a pipe, and a
// socket notifier on the UI thread reads it and emits `demanada`. A second signal while the
// first is still being handled ends the program the default way, so a stuck program can still
// be stopped.
#include <QObject>

class QSocketNotifier;

namespace padix::app {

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
