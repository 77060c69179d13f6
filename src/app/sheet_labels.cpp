// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "app/sheet_labels.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace padix::app {

namespace {

constexpr double kMinPixels = 7;
constexpr double kRefPixels = 100;
constexpr int kOneLine = Qt::AlignCenter | Qt::TextSingleLine;
constexpr int kWrapped = Qt::AlignCenter | Qt::TextWordWrap;

}  // namespace

bool SheetLabels::set(std::vector<SheetLabel> labels) {
  if (labels == labels_) return false;
  // The run of labels that differ: a move or a typed text changes one of them, and only the
  // cells it touches are drawn again.
  const std::size_t shorter = std::min(labels.size(), labels_.size());
  std::size_t head = 0, tail = 0;
  while (head < shorter && labels[head] == labels_[head]) ++head;
  while (tail < shorter - head &&
         labels[labels.size() - 1 - tail] == labels_[labels_.size() - 1 - tail])
    ++tail;
  constexpr std::size_t kFew = 64;
  const std::size_t gone = labels_.size() - head - tail, came = labels.size() - head - tail;
  if (!dirty_ && !cache_.isNull() && gone <= kFew && came <= kFew) {
    if (!few_changes_) gone_.clear(), came_.clear();
    gone_.insert(gone_.end(), labels_.begin() + static_cast<std::ptrdiff_t>(head),
                 labels_.begin() + static_cast<std::ptrdiff_t>(head + gone));
    came_.insert(came_.end(), labels.begin() + static_cast<std::ptrdiff_t>(head),
                 labels.begin() + static_cast<std::ptrdiff_t>(head + came));
    few_changes_ = true;
  } else {
    dirty_ = true;
  }
  labels_ = std::move(labels);
  return true;
}

void SheetLabels::paint(QPainter& p, QSize pixels, qreal dpr,
                        const std::function<QRectF(const SheetLabel&)>& to_pixels,
                        const QColor& ink, const QColor& halo) {
  if (labels_.empty()) return;
  if (dirty_ || cache_.size() != pixels || ink != ink_ || halo != halo_)
    render(pixels, dpr, to_pixels, ink, halo);
  else if (few_changes_)
    render_changed(to_pixels);
  few_changes_ = false;
  p.drawImage(QPointF(0, 0), cache_);
}

void SheetLabels::render(QSize pixels, qreal dpr,
                         const std::function<QRectF(const SheetLabel&)>& to_pixels,
                         const QColor& ink, const QColor& halo) {
  cache_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
  cache_.setDevicePixelRatio(dpr);
  cache_.fill(Qt::transparent);
  if (cache_.size() != pixels || ink != ink_) fits_.clear();
  dirty_ = false;
  ink_ = ink;
  halo_ = halo;
  QPainter p(&cache_);
  for (const SheetLabel& l : labels_) draw(p, l, to_pixels(l));
}

void SheetLabels::render_changed(const std::function<QRectF(const SheetLabel&)>& to_pixels) {
  QPainter p(&cache_);
  std::vector<QRectF> cleared;
  for (const auto* list : {&gone_, &came_})
    for (const SheetLabel& l : *list) cleared.push_back(to_pixels(l).adjusted(-1, -1, 1, 1));
  p.setCompositionMode(QPainter::CompositionMode_Clear);
  for (const QRectF& r : cleared) p.fillRect(r, Qt::transparent);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  // Every label whose cell meets a cleared one, drawn again there.
  for (const QRectF& r : cleared) {
    p.save();
    p.setClipRect(r);
    for (const SheetLabel& l : labels_) {
      const QRectF cell = to_pixels(l);
      if (cell.intersects(r)) draw(p, l, cell);
    }
    p.restore();
  }
  gone_.clear();
  came_.clear();
}

void SheetLabels::draw(QPainter& p, const SheetLabel& l, const QRectF& cell) {
  if (l.text.isEmpty()) return;
  const QRectF box = cell.adjusted(3, 3, -3, -3);
  if (box.width() < kMinPixels || box.height() < kMinPixels) return;
  QFont font = p.font();
  font.setBold(true);
  const QString key = QString::number(qRound(cell.width() * 4)) + 'x' +
                      QString::number(qRound(cell.height() * 4)) + ':' + l.text;
  auto it = fits_.find(key);
  if (it == fits_.end()) {
    if (fits_.size() > 100000) fits_.clear();
    QFont ref = font;
    ref.setPixelSize(static_cast<int>(kRefPixels));
    // One line as large as the cell allows: the width at a reference size scales linearly.
    const double advance = std::max(1.0, QFontMetricsF(ref).horizontalAdvance(l.text));
    double size = std::min({box.height() * 0.6, 64.0, kRefPixels * box.width() / advance});
    int flags = kOneLine;
    if (size < box.height() * 0.3 && l.text.contains(' ')) {
      // Too small on one line: wrapped at words, the size found by halving.
      double lo = kMinPixels, hi = std::min(box.height() * 0.45, 64.0);
      for (int step = 0; step < 4 && hi > lo; ++step) {
        const double mid = (lo + hi) / 2;
        font.setPixelSize(static_cast<int>(mid));
        const QRectF need = QFontMetricsF(font).boundingRect(box, kWrapped, l.text);
        (need.width() <= box.width() && need.height() <= box.height() ? lo : hi) = mid;
      }
      if (lo > size) {
        size = lo;
        flags = kWrapped;
      }
    }
    Fit fit;
    if (size >= kMinPixels) {
      fit.pixels = static_cast<int>(size);
      fit.flags = flags;
      font.setPixelSize(fit.pixels);
      fit.used = (QFontMetricsF(font).boundingRect(box, flags, l.text) & cell)
                     .translated(-cell.topLeft());
    }
    it = fits_.insert(key, fit);
  }
  const Fit& fit = *it;
  if (fit.pixels == 0) return;  // unreadable: the outline alone
  p.setRenderHint(QPainter::TextAntialiasing, true);
  font.setPixelSize(fit.pixels);
  p.setFont(font);
  QColor box_colour = halo_;
  box_colour.setAlpha(190);
  p.fillRect(fit.used.translated(cell.topLeft()).adjusted(-1, 0, 1, 0), box_colour);
  p.setPen(ink_);
  p.drawText(box, fit.flags, l.text);
}

}  // namespace padix::app
