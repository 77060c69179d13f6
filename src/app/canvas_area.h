#pragma once
// The editor's overlay with its coordinate bars along its axes: the x bars under the square
// picture and the y bars at its right, each as long as the picture's side.
#include <QWidget>

class QLabel;
class QScrollBar;

namespace padix::app {

class CanvasArea : public QWidget {
 public:
  explicit CanvasArea(QWidget* parent = nullptr) : QWidget(parent) {}
  // picture, then per bar: its caption, the bar and its value label (x0, x1, y0, y1).
  void set_parts(QWidget* picture, QLabel* captions[4], QScrollBar* bars[4], QLabel* values[4]);

  QSize sizeHint() const override { return {620, 600}; }
  QSize minimumSizeHint() const override { return {260, 260}; }

 protected:
  void resizeEvent(QResizeEvent*) override;

 private:
  QWidget* picture_ = nullptr;
  QLabel* captions_[4] = {};
  QScrollBar* bars_[4] = {};
  QLabel* values_[4] = {};
};

}  // namespace padix::app
