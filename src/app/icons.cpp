// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "app/icons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace padix::app {

namespace {

const QColor kInk(0x33, 0x3d, 0x47);
const QColor kAccent(0x1e, 0x88, 0xe5);
const QColor kGreen(0x2e, 0x9d, 0x4f);
const QColor kRed(0xd3, 0x3a, 0x2c);
const QColor kPaper(0xfa, 0xfa, 0xf7);

// Draws one picture into a 24 x 24 design grid.
void draw(QPainter& p, Icona which, bool disabled) {
  const QColor ink = disabled ? QColor(0xa0, 0xa0, 0xa0) : kInk;
  QPen pen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  auto fill = [&](const QColor& c) { return disabled ? QColor(0xd8, 0xd8, 0xd8) : c; };
  switch (which) {
    case Icona::Nou: {
      QPainterPath page;
      page.moveTo(6, 3); page.lineTo(14, 3); page.lineTo(19, 8); page.lineTo(19, 21);
      page.lineTo(6, 21); page.closeSubpath();
      p.setBrush(kPaper);
      p.drawPath(page);
      p.drawPolyline(QPolygonF({{14, 3}, {14, 8}, {19, 8}}));
      break;
    }
    case Icona::Obrir: {
      p.setBrush(fill(QColor(0xf2, 0xc1, 0x4e)));
      p.drawPolygon(QPolygonF({{3, 6}, {9, 6}, {11, 8}, {20, 8}, {20, 19}, {3, 19}}));
      p.setBrush(fill(QColor(0xf7, 0xd7, 0x7f)));
      p.drawPolygon(QPolygonF({{3, 19}, {6, 11}, {22, 11}, {20, 19}}));
      break;
    }
    case Icona::Desar: {
      p.setBrush(fill(kAccent));
      p.drawRoundedRect(QRectF(4, 4, 16, 16), 2, 2);
      p.setBrush(kPaper);
      p.drawRect(QRectF(7.5, 4, 9, 6));
      p.drawRect(QRectF(7, 13, 10, 7));
      break;
    }
    case Icona::Inici: {
      p.setBrush(fill(kGreen));
      p.setPen(QPen(fill(kGreen).darker(130), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPolygon(QPolygonF({{7, 4}, {20, 12}, {7, 20}}));
      break;
    }
    case Icona::Finalitzar: {
      p.setBrush(fill(kRed));
      p.setPen(QPen(fill(kRed).darker(130), 1.4));
      p.drawRoundedRect(QRectF(6, 6, 12, 12), 2, 2);
      break;
    }
    case Icona::TauletaOn:
    case Icona::TauletaOff: {
      const bool on = which == Icona::TauletaOn;
      p.setBrush(fill(QColor(0xe9, 0xec, 0xef)));
      p.drawRoundedRect(QRectF(3, 5, 18, 14), 2.5, 2.5);
      p.setPen(QPen(ink, 1, Qt::DotLine));
      p.drawRect(QRectF(6, 8, 12, 8));
      p.setPen(Qt::NoPen);
      p.setBrush(disabled ? QColor(0xc0, 0xc0, 0xc0) : on ? kGreen : QColor(0x9a, 0xa0, 0xa6));
      p.drawEllipse(QPointF(18, 17), 3, 3);
      break;
    }
    case Icona::SoOn:
    case Icona::SoOff: {
      p.setBrush(fill(ink));
      p.drawPolygon(QPolygonF({{4, 9}, {8, 9}, {13, 5}, {13, 19}, {8, 15}, {4, 15}}));
      p.setBrush(Qt::NoBrush);
      if (which == Icona::SoOn) {
        p.drawArc(QRectF(11, 8, 6, 8), -50 * 16, 100 * 16);
        p.drawArc(QRectF(11, 5, 10, 14), -50 * 16, 100 * 16);
      } else {
        p.setPen(QPen(disabled ? ink : kRed, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(16, 9), QPointF(21, 15));
        p.drawLine(QPointF(21, 9), QPointF(16, 15));
      }
      break;
    }
    case Icona::TecAuxOn:
    case Icona::TecAuxOff: {
      const bool on = which == Icona::TecAuxOn;
      p.setBrush(fill(on ? QColor(0xd6, 0xe9, 0xfb) : QColor(0xf1, 0xf3, 0xf5)));
      p.drawRoundedRect(QRectF(2.5, 6.5, 19, 12), 2, 2);
      p.setPen(Qt::NoPen);
      p.setBrush(on && !disabled ? kAccent : ink);
      for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c) p.drawRect(QRectF(4.5 + c * 3.2, 8.5 + r * 3, 2, 2));
      p.drawRect(QRectF(7.5, 14.5, 9, 2));
      break;
    }
    case Icona::Fletxa: {
      p.setBrush(fill(kPaper));
      p.drawPolygon(QPolygonF({{6, 3}, {6, 19}, {10, 15}, {13, 21}, {15.5, 20}, {12.5, 14}, {18, 14}}));
      break;
    }
    case Icona::Area: {
      p.setPen(QPen(ink, 1.5, Qt::DashLine));
      p.drawRect(QRectF(4, 5, 14, 12));
      p.setPen(QPen(fill(kAccent), 1.8, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(18, 14), QPointF(18, 22));
      p.drawLine(QPointF(14, 18), QPointF(22, 18));
      break;
    }
    case Icona::Goma: {
      p.save();
      p.translate(12, 12);
      p.rotate(-35);
      p.setBrush(fill(QColor(0xf0, 0x8f, 0xa0)));
      p.drawRoundedRect(QRectF(-8, -4.5, 16, 9), 2, 2);
      p.setBrush(kPaper);
      p.drawRoundedRect(QRectF(-8, -4.5, 6, 9), 2, 2);
      p.restore();
      break;
    }
    case Icona::Ajuda: {
      p.setBrush(fill(kAccent));
      p.setPen(Qt::NoPen);
      p.drawEllipse(QRectF(3, 3, 18, 18));
      p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      QPainterPath q;
      q.moveTo(9, 9.5);
      q.cubicTo(9, 6, 15, 6, 15, 9.5);
      q.cubicTo(15, 12, 12, 12, 12, 14.5);
      p.setBrush(Qt::NoBrush);
      p.drawPath(q);
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::white);
      p.drawEllipse(QPointF(12, 17.5), 1.2, 1.2);
      break;
    }
    case Icona::Anterior:
    case Icona::Seguent: {
      p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      if (which == Icona::Anterior)
        p.drawPolyline(QPolygonF({{15, 5}, {8, 12}, {15, 19}}));
      else
        p.drawPolyline(QPolygonF({{9, 5}, {16, 12}, {9, 19}}));
      break;
    }
  }
}

class DrawnIcon : public QIconEngine {
 public:
  explicit DrawnIcon(Icona which) : which_(which) {}
  void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->translate(rect.topLeft());
    p->scale(rect.width() / 24.0, rect.height() / 24.0);
    draw(*p, which_, mode == QIcon::Disabled);
    p->restore();
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    paint(&p, QRect(QPoint(0, 0), size), mode, state);
    return pm;
  }
  QIconEngine* clone() const override { return new DrawnIcon(which_); }

 private:
  Icona which_;
};

}  // namespace

QIcon icona(Icona which) { return QIcon(new DrawnIcon(which)); }

}  // namespace padix::app
