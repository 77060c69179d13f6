#include "app/canvas_area.h"

#include <QLabel>
#include <QScrollBar>
#include <algorithm>

namespace padix::app {

namespace {
constexpr int kCaption = 30;  // width of "X0:"
constexpr int kValue = 40;    // width of the value label
constexpr int kRow = 22;      // height of one x bar row
constexpr int kCol = 30;      // width of one y bar column
constexpr int kGap = 8;
}  // namespace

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
    captions_[i]->setAlignment(Qt::AlignCenter);
    values_[i]->setAlignment(Qt::AlignCenter);
  }
}

void CanvasArea::resizeEvent(QResizeEvent*) {
  if (!picture_) return;
  const int below = 2 * kRow + kGap;
  const int beside = kValue + 2 * kCol;
  const int side =
      std::max(60, std::min(width() - beside - kCaption, height() - below - kRow));
  // Centred across the free width.
  const int left = std::max(0, (width() - (kCaption + side + beside)) / 2) + kCaption;
  picture_->setGeometry(left, 0, side, side);
  for (int i = 0; i < 2; ++i) {
    const int y = side + kGap + i * kRow;
    captions_[i]->setGeometry(left - kCaption, y, kCaption, kRow);
    bars_[i]->setGeometry(left, y + 3, side, kRow - 6);
    values_[i]->setGeometry(left + side + 2, y, kValue, kRow);
  }
  for (int i = 2; i < 4; ++i) {
    const int x = left + side + kValue + (i - 2) * kCol;
    bars_[i]->setGeometry(x + 6, 0, kCol - 12, side);
    captions_[i]->setGeometry(x - 2, side + kGap, kCol + 4, kRow);
    values_[i]->setGeometry(x - 2, side + kGap + kRow, kCol + 4, kRow);
  }
}

}  // namespace padix::app
