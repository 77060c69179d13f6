#include "app/sheet_labels.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace padix::app {

namespace {

constexpr double kMinPixels = 6;
constexpr int kFlags = Qt::AlignCenter | Qt::TextWordWrap;

// The largest pixel size (down to the smallest readable one) at which the text fits the box.
double fitted_size(const QFont& base, const QString& text, const QRectF& box) {
  double hi = std::min(box.height() * 0.6, 64.0), lo = kMinPixels;
  if (hi <= lo) return lo;
  QFont f = base;
  for (int step = 0; step < 7; ++step) {
    const double mid = (lo + hi) / 2;
    f.setPixelSize(static_cast<int>(mid));
    const QRectF need = QFontMetricsF(f).boundingRect(box, kFlags, text);
    (need.width() <= box.width() && need.height() <= box.height() ? lo : hi) = mid;
  }
  return lo;
}

}  // namespace

void SheetLabels::paint(QPainter& p, const std::function<QRectF(const SheetLabel&)>& to_pixels,
                        const QColor& ink, const QColor& halo) const {
  p.save();
  QFont font = p.font();
  font.setBold(true);
  for (const SheetLabel& l : labels_) {
    if (l.text.isEmpty()) continue;
    const QRectF cell = to_pixels(l);
    const QRectF box = cell.adjusted(3, 3, -3, -3);
    if (box.width() < kMinPixels || box.height() < kMinPixels) continue;
    font.setPixelSize(static_cast<int>(fitted_size(font, l.text, box)));
    p.setFont(font);
    p.setClipRect(cell);
    // A halo of the background around the letters, one pixel each way.
    p.setPen(halo);
    for (const QPointF d : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
      p.drawText(box.translated(d), kFlags, l.text);
    p.setPen(ink);
    p.drawText(box, kFlags, l.text);
  }
  p.restore();
}

}  // namespace padix::app
