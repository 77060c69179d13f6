// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "app/canvas_area.h"

#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace padix::app {

namespace {
constexpr int kCaption = 34;  // "X0:" left of the x bars
constexpr int kValue = 40;    // a value chip ("119")
constexpr int kRow = 24;      // one x bar row; the y captions and values are as tall
constexpr int kCol = 40;      // one y bar column
constexpr int kColGap = 4;
constexpr int kGap = 8;       // picture to bars
}  // namespace

QSize CanvasArea::extra() {
  return {kCaption + kGap + 2 * kCol + kColGap, kGap + 2 * kRow};
}

int CanvasArea::side_for(QSize size) {
  const QSize e = extra();
  return std::max(kMinSide, std::min(size.width() - e.width(), size.height() - e.height()));
}

void CanvasArea::set_parts(QWidget* picture, QLabel* captions[4], QScrollBar* bars[4],
                           QLabel* values[4]) {
  picture_ = picture;
  picture_->setParent(this);
  for (int i = 0; i < 4; ++i) {
    captions_[i] = captions[i];
    bars_[i] = bars[i];
    values_[i] = values[i];
    for (QWidget* w : {static_cast<QWidget*>(captions[i]), static_cast<QWidget*>(bars[i]),
                       static_cast<QWidget*>(values[i])})
      w->setParent(this);
    const bool horizontal = i < 2;
    captions_[i]->setAlignment(horizontal ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
    values_[i]->setAlignment(Qt::AlignCenter);
  }
}

void CanvasArea::set_numbers(QWidget* numbers[4]) {
  for (int i = 0; i < 4; ++i) {
    numbers_[i] = numbers[i];
    numbers_[i]->setParent(this);
    if (values_[i]) values_[i]->hide();
  }
}

void CanvasArea::resizeEvent(QResizeEvent*) {
  if (!picture_) return;
  const int side = side_for(size());
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  picture_->setGeometry(kCaption, 0, side, side);
  for (int i = 0; i < 2; ++i) {
    const int y = side + kGap + i * kRow;
    captions_[i]->setGeometry(0, y, kCaption - 6, kRow);
    bars_[i]->setGeometry(kCaption, y + (kRow - bar) / 2, side, bar);
    values_[i]->setGeometry(kCaption + side + kGap, y + 2, kValue + 16, kRow - 4);
  }
  for (int i = 2; i < 4; ++i) {
    const int x = kCaption + side + kGap + (i - 2) * (kCol + kColGap);
    captions_[i]->setGeometry(x, 0, kCol, kRow);
    bars_[i]->setGeometry(x + (kCol - bar) / 2, kRow + 2, bar, side - 2 * kRow - 4);
    values_[i]->setGeometry(x, side - kRow + 2, kCol + 4, kRow - 2);
  }
  for (int i = 0; i < 4; ++i)
    if (numbers_[i]) numbers_[i]->setGeometry(values_[i]->geometry());
}

}  // namespace padix::app
