// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The editor's overlay with its coordinate bars along its axes: the x bars under the square
// picture, captions at their left and values at their right; the y bars at its right, each
// in a column with its caption on top and its value below, within the picture's height.
#include <QSize>
#include <QWidget>

class QLabel;
class QScrollBar;

namespace padix::app {

class CanvasArea : public QWidget {
 public:
  explicit CanvasArea(QWidget* parent = nullptr) : QWidget(parent) {}
  // picture, then per bar: its caption, the bar and its value label (x0, x1, y0, y1).
  void set_parts(QWidget* picture, QLabel* captions[4], QScrollBar* bars[4], QLabel* values[4]);
  // Number fields that take the value labels' places (the labels stay, hidden, for readers
  // of the window's texts).
  void set_numbers(QWidget* numbers[4]);

  // The room the bars and labels take beside and under a picture of side s: s + extra().
  static QSize extra();
  // The largest picture side that fits in w x h.
  static int side_for(QSize size);

  QSize sizeHint() const override { return QSize(560, 560) + extra(); }
  QSize minimumSizeHint() const override { return QSize(kMinSide, kMinSide) + extra(); }

  static constexpr int kMinSide = 200;

 protected:
  void resizeEvent(QResizeEvent*) override;

 private:
  QWidget* picture_ = nullptr;
  QLabel* captions_[4] = {};
  QScrollBar* bars_[4] = {};
  QLabel* values_[4] = {};
  QWidget* numbers_[4] = {};
};

}  // namespace padix::app
