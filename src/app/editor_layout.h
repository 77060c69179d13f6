// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The editor page: the overlay with its bars as large as the height allows, the area editor
// panel beside it taking the remaining width between a minimum and a maximum, both from the
// same top line; what the panel cannot take goes to equal margins at both sides.
#include <QLayout>

namespace padix::app {

class CanvasArea;

class EditorLayout : public QLayout {
 public:
  EditorLayout(QWidget* parent, CanvasArea* canvas, QWidget* panel);
  ~EditorLayout() override;

  static constexpr int kPanelMin = 320;
  static constexpr int kPanelMax = 600;

  void addItem(QLayoutItem* item) override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  int count() const override;
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  Qt::Orientations expandingDirections() const override { return Qt::Horizontal | Qt::Vertical; }
  void setGeometry(const QRect& rect) override;

 private:
  int panel_min() const;
  QSize with_margins(QSize s) const;
  QList<QLayoutItem*> items_;  // the canvas, then the panel
};

}  // namespace padix::app
