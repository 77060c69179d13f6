// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "app/sheet_composer.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QHash>
#include <QImageReader>
#include <QDateTime>
#include <QTextLayout>
#include <cmath>
#include <vector>
#include <map>
#include <memory>
#include <unordered_map>
#include <mutex>

#include "model/area_label.h"
#include "files/overlay_sheet.h"
#include "files/template_paths.h"

namespace padix::app {

namespace {

QColor colour(Rgb c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

QRectF cell(const QRectF& sheet, const AreaRecord& a) {
  const double ux = sheet.width() / 120.0, uy = sheet.height() / 120.0;
  const int x0 = std::min(a.x0, a.x1), x1 = std::max(a.x0, a.x1) + 1;
  const int y0 = std::min(a.y0, a.y1), y1 = std::max(a.y0, a.y1) + 1;
  return QRectF(sheet.left() + x0 * ux, sheet.top() + y0 * uy, (x1 - x0) * ux, (y1 - y0) * uy);
}

// The label's lines at a pixel size, wrapped at word breaks (long words anywhere).
QSizeF laid_out(const QString& text, const QFont& font, double width, QTextLayout* keep = nullptr) {
  QTextLayout local(text, font);
  QTextLayout& layout = keep ? *keep : local;
  if (keep) {
    layout.setText(text);
    layout.setFont(font);
  }
  QTextOption opt(Qt::AlignHCenter);
  opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(opt);
  layout.beginLayout();
  double height = 0, widest = 0;
  for (;;) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(width);
    line.setPosition(QPointF(0, height));
    height += line.height();
    widest = std::max(widest, line.naturalTextWidth());
  }
  layout.endLayout();
  return {widest, height};
}

// A label's size and glyphs for one box, shaped once: a page drawn again after an edit draws the
// same labels of every cell it repaints.
struct LabelKey {
  QString text;
  double width, height;
  bool operator==(const LabelKey&) const = default;
};
struct LabelKeyHash {
  std::size_t operator()(const LabelKey& k) const { return qHashMulti(0, k.text, k.width, k.height); }
};
// A label drawn once into a picture of its own, for one colour and one position within a pixel:
// a sheet in pixels copies it, which costs far less than drawing its glyphs again.
struct Sprite {
  QPointF phase;
  QRgb ink;
  QPoint offset;  // of the picture's corner from the whole pixel the label starts at
  QImage picture;
};
struct Prepared {
  int pixels = 0;  // 0: nothing fits
  QSizeF size;
  QList<QGlyphRun> glyphs;
  QRectF ink;  // where the glyphs put ink, from the label's origin, with the antialiasing's margin
  std::vector<Sprite> sprites;
};

QRectF ink_of(const QList<QGlyphRun>& runs) {
  QRectF all;
  for (const QGlyphRun& run : runs) {
    const QRawFont font = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> at = run.positions();
    for (qsizetype g = 0; g < glyphs.size() && g < at.size(); ++g)
      all |= font.boundingRect(glyphs[g]).translated(at[g]);
  }
  return all.adjusted(-kOverhang, -kOverhang, kOverhang, kOverhang);
}

void draw_glyphs(QPainter& p, const Prepared& label, QPointF at) {
  for (const QGlyphRun& run : label.glyphs) p.drawGlyphRun(at, run);
}

// Draws sprites on scratch pictures that keep one painter open for a whole sheet: opening a
// painter costs more than drawing a label.
class SpriteMaker {
 public:
  QImage make(const Prepared& label, QPointF offset, QSize size, QRgb ink) {
    // Black ink, by far the most usual, needs its coverage alone: a quarter of the bytes.
    const bool black = ink == qRgb(0, 0, 0);
    Scratch& s = black ? alpha_ : colour_;
    if (s.image.width() < size.width() || s.image.height() < size.height()) {
      s.painter.reset();
      s.image = QImage(size.expandedTo(s.image.size()).expandedTo(QSize(128, 128)),
                       black ? QImage::Format_Alpha8 : QImage::Format_ARGB32_Premultiplied);
      s.painter = std::make_unique<QPainter>(&s.image);
    }
    QPainter& sp = *s.painter;
    const QRect used(QPoint(0, 0), size);
    sp.setClipRect(used);
    sp.setCompositionMode(QPainter::CompositionMode_Source);
    sp.fillRect(used, Qt::transparent);
    sp.setCompositionMode(QPainter::CompositionMode_SourceOver);
    sp.setPen(QColor::fromRgba(ink));
    draw_glyphs(sp, label, offset);
    return s.image.copy(used);
  }

 private:
  struct Scratch {
    QImage image;
    std::unique_ptr<QPainter> painter;  // ends before its picture goes
  };
  Scratch alpha_, colour_;
};

const Sprite& sprite_of(Prepared& label, QPointF phase, QRgb ink, SpriteMaker& maker, std::size_t& bytes) {
  for (const Sprite& s : label.sprites)
    if (s.phase == phase && s.ink == ink) return s;
  const QRect box = label.ink.translated(phase).toAlignedRect();
  Sprite s{phase, ink, box.topLeft(), maker.make(label, phase - QPointF(box.topLeft()), box.size(), ink)};
  bytes += static_cast<std::size_t>(s.picture.sizeInBytes());
  label.sprites.push_back(std::move(s));
  return label.sprites.back();
}

// On a picture in pixels the label is copied from its sprite, only when it reaches `only` if
// that is set; elsewhere (a printer, a PDF) its glyphs are drawn.
void draw_label(QPainter& p, Prepared& label, QPointF at, const QRectF& only, SpriteMaker& maker,
                std::size_t& bytes) {
  if (p.device() && p.device()->devType() == QInternal::Image && p.deviceTransform().isIdentity()) {
    const QPointF whole(std::floor(at.x()), std::floor(at.y()));
    if (!only.isNull() && !label.ink.translated(at).intersects(only)) return;
    const Sprite& s = sprite_of(label, at - whole, p.pen().color().rgba(), maker, bytes);
    p.drawImage(whole.toPoint() + s.offset, s.picture);
    return;
  }
  draw_glyphs(p, label, at);
}

// Two generations: the labels used since the last turn are kept, the older ones are dropped
// at the next, so the memory stays bounded on a page of any size while the labels a repaint
// keeps asking for stay at hand.
class PreparedLabels {
 public:
  static constexpr std::size_t kPerGeneration = 4096;
  // The sprites' bytes of this generation: a page of thousands of labels keeps no more.
  static constexpr std::size_t kBytesPerGeneration = 8u << 20;
  std::size_t bytes = 0;
  Prepared& get(const QString& text, const QSizeF& box, const QFont& font) {
    LabelKey key{text, box.width(), box.height()};
    if (const auto found = now_.find(key); found != now_.end()) return found->second;
    turn();
    if (auto old = before_.extract(key)) {
      for (const Sprite& sp : old.mapped().sprites) bytes += static_cast<std::size_t>(sp.picture.sizeInBytes());
      return now_.insert(std::move(old)).position->second;
    }
    Prepared made;
    made.pixels = mida_lletra(text, box, font);
    if (made.pixels > 0) {
      QFont f = font;
      f.setPixelSize(made.pixels);
      QTextLayout layout;
      // Shaped once: its glyphs are read right after the layout.
      layout.setCacheEnabled(true);
      made.size = laid_out(text, f, box.width(), &layout);
      made.glyphs = layout.glyphRuns();
      made.ink = ink_of(made.glyphs);
    }
    return now_.emplace(std::move(key), std::move(made)).first->second;
  }

 private:
  void turn() {
    if (now_.size() < kPerGeneration && bytes < kBytesPerGeneration) return;
    before_ = std::move(now_);
    now_.clear();
    bytes = 0;
  }
  std::unordered_map<LabelKey, Prepared, LabelKeyHash> now_, before_;
};

// One set per font, kept per thread: glyphs and fonts are not shared between threads.
PreparedLabels& prepared_labels(const QFont& font) {
  thread_local std::unordered_map<QString, PreparedLabels> sets;
  return sets[font.key()];
}

struct Cached {
  QDateTime modified;
  qint64 size = -1;
  QSize fit;
  QImage image;
};

}  // namespace

std::string etiqueta_visible(const AreaRecord& a, bool page_has_picture) {
  if (a.look.label) return *a.look.label;
  if (a.look.place == LabelPlace::none || page_has_picture) return {};
  return area_label(a.text);
}

int mida_lletra(const QString& text, const QSizeF& box, const QFont& base) {
  if (text.isEmpty() || box.width() < 2 || box.height() < 2) return 0;
  // Fitting takes a dozen layouts; a sheet drawn again after an edit asks the same again for
  // every cell it repaints.
  static std::mutex lock;
  static QHash<QString, int> fitted;
  const QString key = text + QChar(0x1f) + QString::number(box.width(), 'g', 17) + QChar(',') +
                      QString::number(box.height(), 'g', 17) + QChar(0x1f) + base.key();
  {
    std::lock_guard<std::mutex> hold(lock);
    const auto found = fitted.constFind(key);
    if (found != fitted.constEnd()) return *found;
  }
  // The largest size whose wrapped lines fit: a word is never broken while a smaller size
  // keeps it whole.
  int lo = 0, hi = std::max(1, static_cast<int>(box.height()));
  QFont f = base;
  const int words = text.split(' ', Qt::SkipEmptyParts).size();
  while (lo < hi) {
    const int mid = (lo + hi + 1) / 2;
    f.setPixelSize(mid);
    const QSizeF s = laid_out(text, f, box.width());
    const bool fits = s.height() <= box.height() && s.width() <= box.width() + 0.5;
    // A single word must not be broken across lines when a smaller size would keep it whole.
    const bool whole = words > 1 || QFontMetricsF(f).horizontalAdvance(text) <= box.width() || mid <= 8;
    if (fits && whole)
      lo = mid;
    else
      hi = mid - 1;
  }
  std::lock_guard<std::mutex> hold(lock);
  if (fitted.size() > 200000) fitted.clear();
  fitted.insert(key, lo);
  return lo;
}

QImage carrega_imatge(const std::string& local, QSize fit) {
  static std::mutex lock;
  static std::map<std::pair<std::string, std::pair<int, int>>, Cached> cache;
  const QFileInfo info(QString::fromStdString(local));
  if (!info.isFile()) return {};
  const bool svg = info.suffix().compare("svg", Qt::CaseInsensitive) == 0;
  if (!svg) fit = {};
  std::lock_guard<std::mutex> hold(lock);
  Cached& c = cache[{local, {fit.width(), fit.height()}}];
  if (c.size == info.size() && c.modified == info.lastModified()) return c.image;
  QImageReader reader(info.filePath());
  reader.setAutoTransform(true);
  if (svg && fit.isValid()) {
    QSize s = reader.size();
    if (s.isValid()) reader.setScaledSize(s.scaled(fit, Qt::KeepAspectRatio));
  }
  c.image = reader.read();
  c.size = info.size();
  c.modified = info.lastModified();
  return c.image;
}

QImage imatge_pagina(const PathResolver& paths, const Template& t, int page, const QImage& cover) {
  const auto i = static_cast<std::size_t>(page - 1);
  if (page >= 1 && i < t.pagePictures.size() && !t.pagePictures[i].empty())
    return carrega_imatge(fitxer_local(paths, t.folder, t.pagePictures[i]), {1600, 1600});
  if (!cover.isNull()) return cover;
  if (t.coverPicture.empty()) return {};
  return carrega_imatge(fitxer_local(paths, t.folder, t.coverPicture), {1600, 1600});
}

namespace {

struct AreaPainting {
  const PathResolver& paths;
  QPainter& p;
  const QRectF& sheet;
  const std::string& folder;
  bool has_picture;
  const QFont& font;
  PreparedLabels& labels;
  const QRectF& only;
  SpriteMaker& sprites;
};

// One area's background, picture, label and border, in that order.
void draw_area(const AreaPainting& c, const AreaRecord& a, const QRectF& r) {
  QPainter& p = c.p;
  const QFont& font = c.font;
  const QRectF& only = c.only;
  const bool has_picture = c.has_picture;
  PreparedLabels& labels = c.labels;
  const AreaLook& look = a.look;
  if (look.background) p.fillRect(r, colour(*look.background));
  const double pad = std::max(1.0, std::min(r.width(), r.height()) * 0.05);
  const QRectF inner = r.adjusted(pad, pad, -pad, -pad);
  QString label = QString::fromStdString(look.place == LabelPlace::none ? std::string()
                                                                        : etiqueta_visible(a, has_picture));
  // No cell shows more than this; a longer text would only cost time to lay out.
  constexpr int kMaxLabel = 120;
  if (label.size() > kMaxLabel) label = label.left(kMaxLabel - 1) + QChar(0x2026);
  QImage picture;
  if (!look.picture.empty())
    picture = carrega_imatge(fitxer_local(c.paths, c.folder, look.picture), inner.size().toSize() * 2);
  QRectF text_box = inner;
  QRectF picture_box = inner;
  if (!picture.isNull() && !label.isEmpty()) {
    // The label takes a band of a quarter of the cell, the picture the rest.
    const double band = inner.height() * 0.25;
    if (look.place == LabelPlace::above) {
      text_box = QRectF(inner.left(), inner.top(), inner.width(), band);
      picture_box = inner.adjusted(0, band, 0, 0);
    } else {
      text_box = QRectF(inner.left(), inner.bottom() - band, inner.width(), band);
      picture_box = inner.adjusted(0, 0, 0, -band);
    }
  }
  if (!picture.isNull()) {
    const QSizeF s = QSizeF(picture.size()).scaled(picture_box.size(), Qt::KeepAspectRatio);
    const QRectF target(picture_box.center().x() - s.width() / 2, picture_box.center().y() - s.height() / 2,
                        s.width(), s.height());
    p.drawImage(target, picture);
  }
  if (!label.isEmpty()) {
    Prepared& laid = labels.get(label, text_box.size(), font);
    if (laid.pixels > 0) {
      const double y = text_box.top() + (text_box.height() - laid.size.height()) / 2;
      // Dark text on a light cell, light text on a dark one.
      const QColor bg = look.background ? colour(*look.background) : QColor(Qt::white);
      p.setPen(bg.lightness() < 110 ? Qt::white : Qt::black);
      draw_label(p, laid, QPointF(text_box.left(), y), only, c.sprites, labels.bytes);
    }
  }
  if (look.border) {
    const double w = std::max(2.0, std::min(r.width(), r.height()) * 0.03);
    p.setPen(QPen(colour(*look.border), w));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(w / 2, w / 2, -w / 2, -w / 2));
  }
}

// Whether an area's cell, with its overhang, can meet `only`: a test on whole units, a unit
// wider than the pixels' own, so no cell that meets it is left out.
struct UnitWindow {
  int x0, y0, x1, y1;
  UnitWindow(const QRectF& sheet, const QRectF& only) {
    const double ux = sheet.width() / 120.0, uy = sheet.height() / 120.0;
    x0 = static_cast<int>(std::floor((only.left() - kOverhang - sheet.left()) / ux)) - 1;
    x1 = static_cast<int>(std::ceil((only.right() + kOverhang - sheet.left()) / ux)) + 1;
    y0 = static_cast<int>(std::floor((only.top() - kOverhang - sheet.top()) / uy)) - 1;
    y1 = static_cast<int>(std::ceil((only.bottom() + kOverhang - sheet.top()) / uy)) + 1;
  }
  bool may_meet(const AreaRecord& a) const {
    return std::max(a.x0, a.x1) + 1 >= x0 && std::min(a.x0, a.x1) <= x1 && std::max(a.y0, a.y1) + 1 >= y0 &&
           std::min(a.y0, a.y1) <= y1;
  }
};

}  // namespace

void pinta_lamina(const PathResolver& paths, QPainter& p, const QRectF& sheet, const Template& t, int page,
                  const QImage& cover, const QRectF& only, const std::vector<const AreaRecord*>* areas) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.fillRect(sheet, Qt::white);
  const QImage background = imatge_pagina(paths, t, page, cover);
  if (!background.isNull()) p.drawImage(sheet, background);
  QFont font("DejaVu Sans");
  font.setBold(true);
  font.setStyleHint(QFont::SansSerif);
  SpriteMaker sprites;
  const AreaPainting c{paths, p, sheet, t.folder, !background.isNull(), font, prepared_labels(font), only, sprites};
  const UnitWindow window(sheet, only.isNull() ? sheet : only);
  const auto one = [&](const AreaRecord& a) {
    if (a.page != page) return;
    if (!only.isNull() && !window.may_meet(a)) return;
    const QRectF r = cell(sheet, a);
    if (!only.isNull() && !r.adjusted(-kOverhang, -kOverhang, kOverhang, kOverhang).intersects(only)) return;
    draw_area(c, a, r);
  };
  if (areas)
    for (const AreaRecord* a : *areas) one(*a);
  else
    for (const AreaRecord& a : t.areas) one(a);
  p.restore();
}

std::optional<std::string> lamina_composta_bmp(const PathResolver& paths, const Template& t, int page, int pixels) {
  const QImage background = imatge_pagina(paths, t, page, {});
  bool anything = t.page_picture(page) != t.coverPicture;
  for (const AreaRecord& a : t.areas)
    if (a.page == page && (!a.look.is_default() || !etiqueta_visible(a, !background.isNull()).empty()))
      anything = true;
  if (!anything) return std::nullopt;
  QImage img = compose_sheet(paths, t, page, QSize(pixels, pixels));
  // The line drawing's ink on top, so the sheet still lines up with the tablet's surface.
  const SheetRaster lines = dibuixa_lamina(t, static_cast<i16>(page), pixels);
  for (int y = 0; y < lines.height && y < img.height(); ++y)
    for (int x = 0; x < lines.width && x < img.width(); ++x)
      if (lines.at(x, y)) img.setPixel(x, y, qRgb(0, 0, 0));
  QByteArray out;
  QBuffer buffer(&out);
  buffer.open(QIODevice::WriteOnly);
  if (!img.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP")) return std::nullopt;
  return std::string(out.constData(), static_cast<std::size_t>(out.size()));
}

QImage compose_sheet(const PathResolver& paths, const Template& t, int page, QSize size, const QImage& cover) {
  QImage out(size, QImage::Format_RGB32);
  out.fill(Qt::white);
  QPainter p(&out);
  pinta_lamina(paths, p, QRectF(QPointF(0, 0), QSizeF(size)), t, page, cover);
  p.end();
  return out;
}

}  // namespace padix::app

namespace padix::app {

QRectF celda(const QRectF& sheet, const AreaRecord& a) { return cell(sheet, a); }

}  // namespace padix::app
