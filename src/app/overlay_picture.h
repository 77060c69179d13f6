// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// A picture of the overlay drawn in template units (120 x 120): the cover picture beneath, the
// area outlines on top, the selected area hatched. Used for the editor's overlay (PXArea) and
// for the on-screen tablet (Tauvirt).
#include <QImage>
#include <QTimer>
#include <QPoint>
#include <QPointF>
#include <QPixmap>
#include <QWidget>
#include <QColor>
#include <QPainter>
#include <QRectF>
#include <optional>
#include <vector>

#include "app/sheet_labels.h"
#include "common/numbers.h"

namespace padix::app {

// The scanning highlight and the dwell progress, in template units.
struct AccessMarks {
  std::optional<QRectF> frame;   // the highlighted area or row
  std::optional<double> column;  // point scanning: the vertical line's x
  std::optional<double> line;    // and the horizontal line's y
  std::optional<QRectF> dwell;   // the area a resting pointer is about to press
  double progress = 0;           // how far the rest is, 0..1
  QColor colour{255, 128, 0};
};

struct Outline {
  i16 x0, y0, x1, y1;
  bool hatched;
};

class OverlayPicture : public QWidget {
  Q_OBJECT
 public:
  explicit OverlayPicture(QWidget* parent = nullptr);

  void set_outlines(std::vector<Outline> outlines);
  const std::vector<Outline>& outlines() const { return outlines_; }
  // The areas' labels, drawn inside their cells; empty draws none.
  void set_labels(std::vector<SheetLabel> labels);
  const SheetLabels& labels() const { return labels_; }
  // The rubber band of an area being drawn, corners in template units; nullopt hides it.
  void set_rubber_band(std::optional<QRect> band);
  void set_cover(const QImage& cover);
  // A cover that differs from the one shown only inside `changed` (its own pixels): only that
  // part of the layer is drawn again.
  void set_cover(const QImage& cover, const QRect& changed);
  // Lets go of the cover while its pixels stay on the layer, so its owner may paint it in place;
  // set_cover(cover, changed) follows.
  void drop_cover();
  void set_background(const QColor& colour);
  // The on-screen tablet: the picture keeps the cover's shape, and the editor's selection is
  // not shown.
  void set_run_mode_look(bool on);
  // Lights up a rectangle in template units for a moment: the press was taken.
  void flash(QRectF units);
  bool flashing() const { return !flash_.isNull(); }
  QRectF flash_rect() const { return flash_; }
  // Run mode's access marks; an empty set clears them.
  void set_access_marks(const AccessMarks& marks);
  const AccessMarks& access_marks() const { return access_; }
  // Width / height of the cover picture, 1 without one.
  double cover_aspect() const;
  // Points the tablet test marks; empty clears them.
  void set_marks(std::vector<QPoint> marks);
  void add_mark(int x, int y);
  const std::vector<QPoint>& marks() const { return marks_; }
  // Widget position to template units (not yet rounded).
  QPointF to_template(QPointF pos) const;
  // The rectangle the 120 x 120 units are drawn into: a square, or the cover's shape on the
  // on-screen tablet.
  QRectF drawing_square() const;

  QSize sizeHint() const override { return {480, 480}; }
  QSize minimumSizeHint() const override { return {120, 120}; }
  // The on-screen tablet's window is shaped by the user, not by its picture.
  bool hasHeightForWidth() const override { return !run_look_; }
  int heightForWidth(int w) const override { return w; }

 signals:
  void pressed(QPointF template_point);
  // While the left button is held: every move and the release, wherever the pointer is.
  void moved(QPointF template_point);
  void released(QPointF template_point);
  void delete_pressed();
  // The pointer over the picture with no button down (mouse tracking on), in template units.
  void hovered(QPointF template_point);
  // A key the sheet does not handle itself (arrows, Enter, Ctrl+C / X / V).
  void key_pressed(int key, int modifiers);
  // The widget changed size (shown for the first time included).
  void resized();

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Cover and outlines, drawn again only when they change, so a rubber band step costs a copy;
  // with `only` (device pixels) set, just that part of the layer is drawn again.
  void paint_layer(const QRect& only = {});
  // The device pixels an outline's drawing can reach (its hatching included).
  QRect outline_reach(const Outline& o) const;
  void paint_access_marks(QPainter& p) const;
  // A rectangle in template units, in widget coordinates.
  QRectF units_rect(double x0, double y0, double x1, double y1) const;
  QImage layer_;
  bool layer_dirty_ = true;
  // The part of a clean layer that changed outlines need drawn again.
  QRect damage_;
  std::optional<QRect> band_;
  bool button_down_ = false;
  std::vector<Outline> outlines_;
  SheetLabels labels_;
  bool run_look_ = false;
  QRectF flash_;
  QTimer* flash_timer_ = nullptr;
  QImage cover_;
  QSize dropped_;
  QColor background_{Qt::white};
  std::vector<QPoint> marks_;
  AccessMarks access_;
};

}  // namespace padix::app
