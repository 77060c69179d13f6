// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The labels drawn on a sheet: each area's label fitted into its cell. Kept apart from the
// outlines so a sheet that draws whole looks per area can take the labels over.
#include <QColor>
#include <QHash>
#include <QImage>
#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

#include "common/numbers.h"

class QPainter;

namespace padix::app {

struct SheetLabel {
  i16 x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the area's corners, ordered
  QString text;
  friend bool operator==(const SheetLabel&, const SheetLabel&) = default;
};

class SheetLabels {
 public:
  // False when the labels are the ones already shown (a selection change): nothing to redo.
  bool set(std::vector<SheetLabel> labels);
  const std::vector<SheetLabel>& labels() const { return labels_; }
  bool empty() const { return labels_.empty(); }

  // Draws every label inside its cell (to_pixels maps corners in template units to the
  // widget), as large as fits on one line (wrapped at words when one line would be too small),
  // in `ink` on a light box of `halo` so it reads on any cover picture. The labels are drawn
  // once into a picture of their own and only copied while they stay the same.
  void paint(QPainter& p, QSize pixels, qreal dpr,
             const std::function<QRectF(const SheetLabel&)>& to_pixels, const QColor& ink,
             const QColor& halo);

 private:
  void render(QSize pixels, qreal dpr, const std::function<QRectF(const SheetLabel&)>& to_pixels,
              const QColor& ink, const QColor& halo);
  // Only the cells of the labels that changed (a move, a typed text) drawn again.
  void render_changed(const std::function<QRectF(const SheetLabel&)>& to_pixels);
  void draw(QPainter& p, const SheetLabel& l, const QRectF& cell);

  // The size and layout found for a text in a cell of a given size, kept while the picture
  // keeps its size: finding it lays the text out several times.
  struct Fit {
    int pixels = 0;  // 0: too small to read
    int flags = 0;
    QRectF used;     // relative to the cell's top-left corner
  };
  QHash<QString, Fit> fits_;

  std::vector<SheetLabel> labels_;
  QImage cache_;
  bool dirty_ = true;
  // The labels a few changes replaced since the picture was drawn, and their replacements.
  std::vector<SheetLabel> gone_, came_;
  bool few_changes_ = false;
  QColor ink_, halo_;
};

}  // namespace padix::app
