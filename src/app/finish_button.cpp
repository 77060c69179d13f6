// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "app/finish_button.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

#include "i18n/messages.h"

namespace padix::app {

FinishButton::FinishButton(const QIcon& icon, const QString& caption, QWidget* parent)
    : QPushButton(icon, caption, parent) {
  tick_ = new QTimer(this);
  tick_->setInterval(30);
  connect(tick_, &QTimer::timeout, this, [this] {
    update();
    if (holding_ && held_.elapsed() >= hold_ms_) {
      cancel();
      setDown(false);
      emit confirmed();
    }
  });
}

double FinishButton::progress() const {
  if (!holding_ || hold_ms_ <= 0) return 0;
  return std::min(1.0, static_cast<double>(held_.elapsed()) / hold_ms_);
}

void FinishButton::mousePressEvent(QMouseEvent* event) {
  QPushButton::mousePressEvent(event);
  if (event->button() != Qt::LeftButton) return;
  holding_ = true;
  held_.start();
  pressed_at_ = event->timestamp();
  tick_->start();
  update();
}

void FinishButton::mouseReleaseEvent(QMouseEvent* event) {
  // By the times the window system gave both events: a press held long enough while this
  // program was too busy to tick still counts.
  const bool held_enough = holding_ && event->button() == Qt::LeftButton && pressed_at_ != 0 &&
                           event->timestamp() >= pressed_at_ + static_cast<quint64>(hold_ms_);
  const bool early = holding_ && !held_enough;
  cancel();
  QPushButton::mouseReleaseEvent(event);
  if (held_enough) {
    setDown(false);
    emit confirmed();
    return;
  }
  if (!early) return;
  QToolTip::showText(mapToGlobal(QPoint(0, -height())),
                     QString::fromStdString(tradueix("Mantingueu premut el botó per finalitzar")), this);
  emit released_early();
}

void FinishButton::cancel() {
  holding_ = false;
  tick_->stop();
  update();
}

void FinishButton::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  const double done = progress();
  if (done <= 0) return;
  // The part held so far, filling from the left.
  QPainter p(this);
  QColor fill = palette().color(QPalette::Highlight);
  fill.setAlpha(90);
  p.fillRect(QRectF(0, 0, width() * done, height()), fill);
}

}  // namespace padix::app
