// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The scanning highlight and the dwell progress on the on-screen tablet: a thick frame, or the
// two lines of point scanning, seen from across a classroom.
#include <QPainter>
#include <algorithm>

#include "app/overlay_picture.h"

namespace padix::app {

void OverlayPicture::set_access_marks(const AccessMarks& marks) {
  access_ = marks;
  update();
}

void OverlayPicture::paint_access_marks(QPainter& p) const {
  const QRectF sq = drawing_square();
  if (sq.width() <= 0) return;
  // About 1.5 % of the sheet, never thinner than 6 pixels.
  const double thick = std::max(6.0, sq.width() * 0.015);
  const QColor c = access_.colour;
  if (access_.frame) {
    const QRectF f = *access_.frame;
    const QRectF r = units_rect(f.left(), f.top(), f.right(), f.bottom());
    p.setBrush(Qt::NoBrush);
    // A dark rim inside the colour keeps it seen on light and dark sheets alike.
    p.setPen(QPen(QColor(0, 0, 0, 170), thick + 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(r);
    p.setPen(QPen(c, thick, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(r);
  }
  auto line = [&](QPointF a, QPointF b) {
    p.setPen(QPen(QColor(0, 0, 0, 170), thick + 4));
    p.drawLine(a, b);
    p.setPen(QPen(c, thick));
    p.drawLine(a, b);
  };
  if (access_.column) {
    const double x = units_rect(*access_.column, 0, *access_.column, 0).left();
    line({x, sq.top()}, {x, sq.bottom()});
  }
  if (access_.line) {
    const double y = units_rect(0, *access_.line, 0, *access_.line).top();
    line({sq.left(), y}, {sq.right(), y});
  }
  if (access_.dwell && access_.progress > 0) {
    // Fills from the bottom of the area as the rest goes on.
    const QRectF f = *access_.dwell;
    const QRectF r = units_rect(f.left(), f.top(), f.right(), f.bottom());
    QColor fill = c;
    fill.setAlpha(120);
    const double h = r.height() * std::clamp(access_.progress, 0.0, 1.0);
    p.fillRect(QRectF(r.left(), r.bottom() - h, r.width(), h), fill);
    p.setPen(QPen(c, std::max(3.0, thick / 2)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
  }
}

}  // namespace padix::app
