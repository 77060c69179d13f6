// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// "Finalitzar Aplicació" on the on-screen tablet: it ends run mode only when held down for a
// moment, so a stray click of a pupil does nothing. The button fills as it is held; let go
// early, it says how it works.
#include <QElapsedTimer>
#include <QPushButton>

class QTimer;

namespace padix::app {

class FinishButton : public QPushButton {
  Q_OBJECT
 public:
  // How long the press must last.
  static constexpr int kHoldMs = 1500;

  FinishButton(const QIcon& icon, const QString& caption, QWidget* parent);
  void set_hold_ms(int ms) { hold_ms_ = ms; }
  int hold_ms() const { return hold_ms_; }
  // 0 while not held, up to 1 when the press is long enough.
  double progress() const;

 signals:
  // Held long enough.
  void confirmed();
  // Let go too early: the hint was shown.
  void released_early();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void cancel();

  int hold_ms_ = kHoldMs;
  QElapsedTimer held_;
  quint64 pressed_at_ = 0;  // the press event's time from the window system, in ms
  QTimer* tick_ = nullptr;
  bool holding_ = false;
};

}  // namespace padix::app
