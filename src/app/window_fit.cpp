// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "app/window_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace padix::app {

QSize mida_que_cap(QSize wanted, QSize minimum, const QRect& available, const QMargins& frame) {
  const int w = available.width() - frame.left() - frame.right();
  const int h = available.height() - frame.top() - frame.bottom();
  return {std::max(minimum.width(), std::min(wanted.width(), w)),
          std::max(minimum.height(), std::min(wanted.height(), h))};
}

QMargins marc_finestra(const QWidget* window) {
  if (const QWindow* w = window->windowHandle()) {
    const QMargins m = w->frameMargins();
    if (!m.isNull()) return m;
  }
  return kFrameGuess;
}

void ajusta_a_pantalla(QWidget* window, QSize wanted) {
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) {
    window->resize(wanted);
    return;
  }
  const QRect area = screen->availableGeometry();
  const QMargins frame = marc_finestra(window);
  const QSize size = mida_que_cap(wanted, window->minimumSizeHint().boundedTo(wanted), area, frame);
  window->resize(size);
  if (!window->isVisible()) return;
  // A shown window that sticks out is moved back inside.
  QRect outer(window->frameGeometry().topLeft(), size.grownBy(frame));
  QPoint at = outer.topLeft();
  at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())));
  at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
  if (at != outer.topLeft()) window->move(at);
}

}  // namespace padix::app
