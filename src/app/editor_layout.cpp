// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "app/editor_layout.h"

#include <QWidget>
#include <algorithm>

#include "app/canvas_area.h"

namespace padix::app {

EditorLayout::EditorLayout(QWidget* parent, CanvasArea* canvas, QWidget* panel) : QLayout(parent) {
  addWidget(canvas);
  addWidget(panel);
}

EditorLayout::~EditorLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void EditorLayout::addItem(QLayoutItem* item) { items_.append(item); }

QLayoutItem* EditorLayout::itemAt(int index) const { return items_.value(index); }

QLayoutItem* EditorLayout::takeAt(int index) {
  return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

int EditorLayout::count() const { return static_cast<int>(items_.size()); }

int EditorLayout::panel_min() const {
  return items_.size() < 2 ? kPanelMin : std::max(kPanelMin, items_[1]->minimumSize().width());
}

QSize EditorLayout::with_margins(QSize s) const {
  const QMargins m = contentsMargins();
  return s + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize EditorLayout::sizeHint() const {
  const QSize canvas = QSize(560, 560) + CanvasArea::extra();
  const int panel_h = items_.size() < 2 ? 0 : items_[1]->minimumSize().height();
  return with_margins({canvas.width() + spacing() + kPanelMax, std::max(canvas.height(), panel_h)});
}

QSize EditorLayout::minimumSize() const {
  const QSize canvas = QSize(CanvasArea::kMinSide, CanvasArea::kMinSide) + CanvasArea::extra();
  const int panel_h = items_.size() < 2 ? 0 : items_[1]->minimumSize().height();
  return with_margins({canvas.width() + spacing() + panel_min(), std::max(canvas.height(), panel_h)});
}

void EditorLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  if (items_.size() < 2) return;
  const QRect r = contentsRect();
  const QSize extra = CanvasArea::extra();
  const int pmin = panel_min();
  // The picture as tall as the page allows, unless that leaves the panel under its minimum.
  const int side = CanvasArea::side_for({r.width() - spacing() - pmin, r.height()});
  const QSize canvas = QSize(side, side) + extra;
  const int panel_w = std::clamp(r.width() - canvas.width() - spacing(), pmin, kPanelMax);
  const int left = r.left() + std::max(0, (r.width() - canvas.width() - spacing() - panel_w) / 2);
  items_[0]->setGeometry({left, r.top(), canvas.width(), canvas.height()});
  // The panel ends with the last bar row, or lower when its contents need more.
  const int panel_h = std::min(r.height(), std::max(canvas.height(), items_[1]->minimumSize().height()));
  items_[1]->setGeometry({left + canvas.width() + spacing(), r.top(), panel_w, panel_h});
}

}  // namespace padix::app
