// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "app/overlay_picture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace padix::app {

namespace {
constexpr double kUnits = 120.0;
// Long enough to be seen, short enough to be over before the next press.
constexpr int kFlashMs = 350;
}

OverlayPicture::OverlayPicture(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

namespace {
bool same_outline(const Outline& a, const Outline& b) {
  return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1 && a.hatched == b.hatched;
}
// More changed outlines than this and the whole layer is drawn again: cheaper than many clips.
constexpr std::size_t kMostRedrawn = 64;
}  // namespace

void OverlayPicture::set_outlines(std::vector<Outline> outlines) {
  if (!layer_dirty_ && !layer_.isNull()) {
    // A move, a deletion or an insertion changes one run of outlines: only the pixels the run
    // covered and covers now are drawn again.
    const std::size_t least = std::min(outlines_.size(), outlines.size());
    std::size_t head = 0, tail = 0;
    while (head < least && same_outline(outlines_[head], outlines[head])) ++head;
    while (tail < least - head &&
           same_outline(outlines_[outlines_.size() - 1 - tail], outlines[outlines.size() - 1 - tail]))
      ++tail;
    const std::size_t gone = outlines_.size() - head - tail, came = outlines.size() - head - tail;
    if (gone + came == 0) {
      outlines_ = std::move(outlines);
      return;
    }
    if (gone + came <= kMostRedrawn) {
      for (std::size_t i = head; i < head + gone; ++i) damage_ |= outline_reach(outlines_[i]);
      for (std::size_t i = head; i < head + came; ++i) damage_ |= outline_reach(outlines[i]);
    } else {
      layer_dirty_ = true;
    }
  } else {
    layer_dirty_ = true;
  }
  outlines_ = std::move(outlines);
  update();
}

void OverlayPicture::set_rubber_band(std::optional<QRect> band) {
  band_ = band;
  update();
}

void OverlayPicture::set_cover(const QImage& cover) {
  dropped_ = QSize();
  cover_ = cover;
  layer_dirty_ = true;
  update();
}

void OverlayPicture::drop_cover() {
  dropped_ = cover_.size();
  cover_ = QImage();
}

void OverlayPicture::set_cover(const QImage& cover, const QRect& changed) {
  const QSize before = cover_.isNull() ? dropped_ : cover_.size();
  dropped_ = QSize();
  if (layer_dirty_ || layer_.isNull() || cover.isNull() || cover.size() != before) {
    set_cover(cover);
    return;
  }
  cover_ = cover;
  if (changed.isEmpty()) return;
  const qreal dpr = devicePixelRatioF();
  const QRectF sq = drawing_square();
  const double sx = sq.width() / cover.width(), sy = sq.height() / cover.height();
  const QRectF r(sq.left() + changed.left() * sx, sq.top() + changed.top() * sy, changed.width() * sx,
                 changed.height() * sy);
  // Two pixels more for the scaling's rounding.
  damage_ |= QRectF(r.topLeft() * dpr, r.size() * dpr).toAlignedRect().adjusted(-2, -2, 2, 2);
  update();
}

void OverlayPicture::set_background(const QColor& colour) {
  background_ = colour;
  layer_dirty_ = true;
  update();
}

void OverlayPicture::resizeEvent(QResizeEvent*) {
  // A resize event of the same size (sent again to a hidden widget) keeps the layer.
  if (layer_.size() != size() * devicePixelRatioF()) layer_dirty_ = true;
  emit resized();
}

void OverlayPicture::set_labels(std::vector<SheetLabel> labels) {
  if (!labels_.set(std::move(labels))) return;
  layer_dirty_ = true;
  update();
}

void OverlayPicture::set_run_mode_look(bool on) {
  run_look_ = on;
  layer_dirty_ = true;
  update();
}

double OverlayPicture::cover_aspect() const {
  if (cover_.isNull() || cover_.height() == 0) return 1.0;
  return static_cast<double>(cover_.width()) / cover_.height();
}

void OverlayPicture::flash(QRectF units) {
  flash_ = units.normalized();
  if (!flash_timer_) {
    flash_timer_ = new QTimer(this);
    flash_timer_->setSingleShot(true);
    connect(flash_timer_, &QTimer::timeout, this, [this] {
      flash_ = QRectF();
      update();
    });
  }
  flash_timer_->start(kFlashMs);
  update();
}

QRectF OverlayPicture::drawing_square() const {
  const double aspect = run_look_ ? cover_aspect() : 1.0;
  double w = width(), h = w / aspect;
  if (h > height()) {
    h = height();
    w = h * aspect;
  }
  return {(width() - w) / 2.0, (height() - h) / 2.0, w, h};
}

QRectF OverlayPicture::units_rect(double x0, double y0, double x1, double y1) const {
  const QRectF sq = drawing_square();
  const double sx = sq.width() / kUnits, sy = sq.height() / kUnits;
  return {sq.left() + x0 * sx, sq.top() + y0 * sy, (x1 - x0) * sx, (y1 - y0) * sy};
}

QPointF OverlayPicture::to_template(QPointF pos) const {
  const QRectF sq = drawing_square();
  if (sq.width() <= 0 || sq.height() <= 0) return {};
  return {(pos.x() - sq.left()) * kUnits / sq.width(), (pos.y() - sq.top()) * kUnits / sq.height()};
}

namespace {

// One-pixel outlines written straight into the image: tens of thousands of rectangles cost a
// few milliseconds this way, many times less than through the painter.
struct Pixels {
  uchar* bits;
  qsizetype stride;
  int width, height;
  QRgb* line(int y) const { return reinterpret_cast<QRgb*>(bits + y * stride); }
};

// Only the pixels inside `clip` are written.
void outline_pixels(const Pixels& px, const QRect& r, QRgb colour, const QRect& clip) {
  const QRect b = r.normalized();
  const int left = std::max(b.left(), clip.left()), right = std::min(b.right(), clip.right());
  const int top = std::max(b.top(), clip.top()), bottom = std::min(b.bottom(), clip.bottom());
  if (left > right || top > bottom) return;
  for (int y : {b.top(), b.bottom()})
    if (y >= top && y <= bottom) std::fill(px.line(y) + left, px.line(y) + right + 1, colour);
  for (int x : {b.left(), b.right()}) {
    if (x < left || x > right) continue;
    for (int y = top; y <= bottom; ++y) px.line(y)[x] = colour;
  }
}

}  // namespace

QRect OverlayPicture::outline_reach(const Outline& o) const {
  const qreal dpr = devicePixelRatioF();
  const QRectF r = units_rect(std::min(o.x0, o.x1), std::min(o.y0, o.y1), std::max(o.x0, o.x1),
                              std::max(o.y0, o.y1));
  // The hatching's pen of 2 reaches a pixel past the cell; one more for rounding.
  const int m = static_cast<int>(std::ceil(2 * dpr)) + 1;
  return QRectF(r.topLeft() * dpr, r.size() * dpr).toRect().normalized().adjusted(-m, -m, m, m);
}

void OverlayPicture::paint_layer(const QRect& only) {
  const qreal dpr = devicePixelRatioF();
  const QSize pixels = size() * dpr;
  const bool whole = only.isNull() || layer_.size() != pixels;
  if (layer_.size() != pixels) layer_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
  layer_.setDevicePixelRatio(dpr);
  const QRect clip = whole ? QRect(QPoint(0, 0), pixels) : only.intersected(QRect(QPoint(0, 0), pixels));
  damage_ = QRect();
  if (clip.isEmpty()) return;
  // The clip in the painter's own (device-independent) units.
  const QRectF logical_clip(QPointF(clip.topLeft()) / dpr, QSizeF(clip.size()) / dpr);
  const QRectF sq = drawing_square();
  {
    QPainter p(&layer_);
    if (!whole) p.setClipRect(logical_clip);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(logical_clip, palette().color(QPalette::Window));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.fillRect(sq, background_);
    if (!cover_.isNull()) p.drawImage(sq, cover_);
  }
  auto rect_of = [&](const Outline& o) {
    return units_rect(std::min(o.x0, o.x1), std::min(o.y0, o.y1), std::max(o.x0, o.x1),
                      std::max(o.y0, o.y1));
  };
  const QRgb ink = palette().color(QPalette::WindowText).rgba();
  // bits() once: every scanLine() call would check for a shared copy.
  const Pixels px{layer_.bits(), layer_.bytesPerLine(), layer_.width(), layer_.height()};
  for (const Outline& o : outlines_) {
    if (o.hatched && !run_look_) continue;
    const QRectF r = rect_of(o);
    outline_pixels(px, QRectF(r.topLeft() * dpr, r.size() * dpr).toRect(), ink, clip);
  }
  QPainter p(&layer_);
  if (!whole) p.setClipRect(logical_clip);
  p.setRenderHint(QPainter::Antialiasing, false);
  labels_.paint(
      p, pixels, dpr, [&](const SheetLabel& l) { return units_rect(l.x0, l.y0, l.x1, l.y1); },
      palette().color(QPalette::Text), background_);
  // The selected area last, so its hatching lies over neighbouring outlines.
  const QColor accent = palette().color(QPalette::Highlight);
  for (const Outline& o : outlines_) {
    if (!o.hatched || run_look_) continue;
    p.setPen(QPen(accent, 2));
    p.setBrush(QBrush(accent, Qt::DiagCrossPattern));
    p.drawRect(rect_of(o));
  }
  p.setPen(QPen(palette().color(QPalette::Mid), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(sq.adjusted(0, 0, -1, -1));
  if (whole) layer_dirty_ = false;
}

void OverlayPicture::paintEvent(QPaintEvent*) {
  if (layer_dirty_ || layer_.isNull()) paint_layer();
  else if (!damage_.isEmpty()) paint_layer(damage_);
  QPainter p(this);
  p.drawImage(0, 0, layer_);
  if (!marks_.empty()) {
    // The tablet test's pressed points, light red squares of 2 units.
    for (const QPoint& m : marks_)
      p.fillRect(units_rect(m.x(), m.y(), m.x() + 2, m.y() + 2), QColor(255, 128, 128));
  }
  if (!flash_.isNull()) {
    const QColor accent = palette().color(QPalette::Highlight);
    QColor fill = accent;
    fill.setAlpha(110);
    p.setPen(QPen(accent, 4));
    p.setBrush(fill);
    p.drawRect(units_rect(flash_.left(), flash_.top(), flash_.right(), flash_.bottom()));
  }
  paint_access_marks(p);
  if (band_) {
    // Dotted and inverting what lies beneath, so it shows on any cover picture.
    const QRect b = band_->normalized();
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.setPen(QPen(Qt::white, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(units_rect(b.left(), b.top(), b.right(), b.bottom()));
  }
}

void OverlayPicture::set_marks(std::vector<QPoint> marks) {
  marks_ = std::move(marks);
  update();
}

void OverlayPicture::add_mark(int x, int y) {
  // Bounded: a long test must not grow without end.
  if (marks_.size() >= 20000) marks_.erase(marks_.begin(), marks_.begin() + 10000);
  marks_.emplace_back(x, y);
  update();
}

void OverlayPicture::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QRectF sq = drawing_square();
  if (!sq.contains(event->position())) return;
  button_down_ = true;
  emit pressed(to_template(event->position()));
}

void OverlayPicture::mouseMoveEvent(QMouseEvent* event) {
  if (button_down_ && (event->buttons() & Qt::LeftButton)) emit moved(to_template(event->position()));
  else if (!event->buttons()) emit hovered(to_template(event->position()));
}

void OverlayPicture::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !button_down_) return;
  button_down_ = false;
  emit released(to_template(event->position()));
}

void OverlayPicture::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
    emit delete_pressed();
    return;
  }
  switch (event->key()) {
    case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
    case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_C: case Qt::Key_X: case Qt::Key_V:
      if ((event->key() == Qt::Key_C || event->key() == Qt::Key_X || event->key() == Qt::Key_V) &&
          event->modifiers() != Qt::ControlModifier)
        break;
      emit key_pressed(event->key(), static_cast<int>(event->modifiers()));
      return;
    default: break;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace padix::app
