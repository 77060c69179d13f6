#pragma once
// The labels drawn on a sheet: each area's label fitted into its cell. Kept apart from the
// outlines so a sheet that draws whole looks per area can take the labels over.
#include <QColor>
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
};

class SheetLabels {
 public:
  void set(std::vector<SheetLabel> labels) { labels_ = std::move(labels); }
  const std::vector<SheetLabel>& labels() const { return labels_; }
  bool empty() const { return labels_.empty(); }

  // Draws every label inside its cell (to_pixels maps corners in template units to the
  // widget), as large as fits, wrapped at words, in `ink` over a halo of `halo` so it reads on
  // any cover picture.
  void paint(QPainter& p, const std::function<QRectF(const SheetLabel&)>& to_pixels,
             const QColor& ink, const QColor& halo) const;

 private:
  std::vector<SheetLabel> labels_;
};

}  // namespace padix::app
