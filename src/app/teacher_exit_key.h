// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The teacher's keyboard way out of run mode: Ctrl+Shift+F12 held for a moment. The keys are
// grabbed on the whole display while run mode lasts, so they never reach the target program.
#include <QElapsedTimer>
#include <QObject>
#include <functional>
#include <memory>

#include "platform/x11/x11_exit_key.h"

class QSocketNotifier;
class QTimer;

namespace padix::app {

class TeacherExitKey : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* kKeys = "Ctrl+Maj+F12";
  static constexpr const char* kKeysEs = "Ctrl+Mayús+F12";

  explicit TeacherExitKey(QObject* parent = nullptr);
  ~TeacherExitKey() override;
  void set_hold_ms(int ms) { hold_ms_ = ms; }

  // Grabs the keys (run mode entered) or lets them go (left). Without an X display it does
  // nothing.
  void set_active(bool on);
  bool active() const { return keys_ && keys_->grabbed(); }

  std::function<void()> held;          // held long enough
  std::function<void()> released_early;  // let go too soon: say how it works

 private:
  void read_events();

  std::unique_ptr<platform::x11::X11ExitKeyGrab> keys_;
  QSocketNotifier* notifier_ = nullptr;
  QTimer* hold_timer_ = nullptr;
  bool down_ = false;
  int hold_ms_ = 1500;
};

}  // namespace padix::app
