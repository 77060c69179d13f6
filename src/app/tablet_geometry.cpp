// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "app/tablet_geometry.h"

#include <QSettings>
#include <algorithm>
#include <cmath>
#include <vector>

namespace padix::app {

namespace {

long long overlap(const QRect& a, const QRect& b) {
  const QRect i = a.intersected(b);
  return i.isEmpty() ? 0 : static_cast<long long>(i.width()) * i.height();
}

QString key(const QString& template_name) {
  // Qt's settings keep "/" as a group separator: the name is one key.
  return "Plantilles/" + QString::fromLatin1(template_name.toUtf8().toHex());
}

}  // namespace

QSize mida_tauleta(const QRect& available, double aspect, QSize chrome, const QMargins& frame) {
  if (!(aspect > 0.05 && aspect < 20)) aspect = 1.0;
  const int room_w = available.width() - frame.left() - frame.right() - chrome.width();
  const int room_h = available.height() - frame.top() - frame.bottom() - chrome.height();
  double h = std::min(available.height() * kTabletHeightShare, static_cast<double>(room_h));
  double w = h * aspect;
  const double max_w = std::min(available.width() * kTabletWidthShare, static_cast<double>(room_w));
  if (w > max_w) {
    w = max_w;
    h = w / aspect;
  }
  // A tablet too small to aim at is no use: at least 120 pixels a side.
  w = std::max(w, 120.0);
  h = std::max(h, 120.0);
  return {static_cast<int>(std::lround(w)) + chrome.width(), static_cast<int>(std::lround(h)) + chrome.height()};
}

QPoint lloc_tauleta(const QRect& available, QSize outer, const std::optional<QRect>& target) {
  const QRect a = available;
  auto clamp = [&](QPoint p) {
    p.setX(std::clamp(p.x(), a.left(), std::max(a.left(), a.right() + 1 - outer.width())));
    p.setY(std::clamp(p.y(), a.top(), std::max(a.top(), a.bottom() + 1 - outer.height())));
    return p;
  };
  const QPoint corner = a.topLeft();
  if (!target || target->isEmpty()) return corner;
  const QRect t = *target;
  // The screen's corners first, then beside the target on each side.
  const std::vector<QPoint> candidates = {
      corner,
      {a.right() + 1 - outer.width(), a.top()},
      {a.left(), a.bottom() + 1 - outer.height()},
      {a.right() + 1 - outer.width(), a.bottom() + 1 - outer.height()},
      {t.right() + 1, t.top()},
      {t.left() - outer.width(), t.top()},
      {t.left(), t.bottom() + 1},
      {t.left(), t.top() - outer.height()},
  };
  QPoint best = corner;
  long long least = -1;
  for (const QPoint& c : candidates) {
    const QPoint p = clamp(c);
    const long long o = overlap(QRect(p, outer), t);
    if (least < 0 || o < least) {
      least = o;
      best = p;
    }
    if (o == 0) break;
  }
  return best;
}

QRect dins_pantalla(const QRect& frame, const QRect& available) {
  QRect r(frame.topLeft(), frame.size().boundedTo(available.size()));
  r.moveLeft(std::clamp(r.left(), available.left(), available.right() + 1 - r.width()));
  r.moveTop(std::clamp(r.top(), available.top(), available.bottom() + 1 - r.height()));
  return r;
}

std::optional<QRect> LlocsTauleta::llegeix(const QString& template_name) const {
  QSettings s(file_, QSettings::IniFormat);
  const QRect r = s.value(key(template_name)).toRect();
  if (!r.isValid() || r.width() < 60 || r.height() < 60) return std::nullopt;
  return r;
}

void LlocsTauleta::desa(const QString& template_name, const QRect& place) const {
  QSettings s(file_, QSettings::IniFormat);
  s.setValue(key(template_name), place);
  s.sync();
}

}  // namespace padix::app
