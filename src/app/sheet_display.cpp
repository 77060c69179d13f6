// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "app/sheet_display.h"

#include <QPainter>
#include <algorithm>

#include "app/overlay_picture.h"
#include "app/sheet_composer.h"
#include "files/looks_file.h"

namespace padix::app {

namespace {
// The largest side of the composed picture: sharp on a large screen, quick to draw. It is
// composed no larger than it is shown: a 1000 x 1000 picture is 4 MB.
constexpr int kSide = 1000;
constexpr int kLeastSide = 120;
// An edit touching more areas than this composes the whole page again.
constexpr std::size_t kMostRepainted = 64;

bool plain(const AreaLook& l) {
  return !l.label && l.picture.empty() && !l.background && !l.border && l.place == LabelPlace::below;
}
}  // namespace

bool SheetDisplay::Drawn::same(const AreaRecord& a) const {
  return x0 == a.x0 && y0 == a.y0 && x1 == a.x1 && y1 == a.y1 && text == a.text &&
         (look ? *look == a.look : plain(a.look));
}

SheetDisplay::Drawn SheetDisplay::drawn(const AreaRecord& a, bool has_picture) {
  Drawn d{a.x0, a.y0, a.x1, a.y1, a.text, nullptr, false};
  if (!plain(a.look)) d.look = std::make_unique<AreaLook>(a.look);
  d.adds = d.look || !etiqueta_visible(a, has_picture).empty();
  return d;
}

SheetDisplay::~SheetDisplay() {
  QObject::disconnect(editor_grown_);
  QObject::disconnect(tablet_grown_);
}

void SheetDisplay::attach(OverlayPicture* editor, OverlayPicture* tablet) {
  QObject::disconnect(editor_grown_);
  QObject::disconnect(tablet_grown_);
  editor_ = editor;
  tablet_ = tablet;
  if (editor_) editor_grown_ = QObject::connect(editor_, &OverlayPicture::resized, [this] { grown(); });
  if (tablet_) tablet_grown_ = QObject::connect(tablet_, &OverlayPicture::resized, [this] { grown(); });
}

int SheetDisplay::side() const {
  int shown = 0, hidden = 0;
  for (const OverlayPicture* w : {editor_, tablet_}) {
    if (!w) continue;
    const QRectF sq = w->drawing_square();
    const int s = static_cast<int>(std::max(sq.width(), sq.height()) * w->devicePixelRatioF() + 0.5);
    int& larger = w->isVisible() ? shown : hidden;
    larger = std::max(larger, s);
  }
  // Before either is on screen, the size it is about to show at.
  return std::clamp(shown > 0 ? shown : hidden, kLeastSide, kSide);
}

void SheetDisplay::grown() {
  if (!last_ || !composed_ || shown_.isNull()) return;
  // A few pixels more are not worth composing the page again for.
  if (side() * 10 <= std::max(shown_.width(), shown_.height()) * 11) return;
  key_.clear();
  refresh(*last_);
}

void SheetDisplay::set_cover(const QImage& cover, const Template& t) {
  cover_ = cover;
  key_.clear();
  refresh(t);
}

std::string SheetDisplay::key(const Template& t) const {
  return std::to_string(t.currentPage) + "|" + std::to_string(cover_.cacheKey()) + "|" +
         t.page_picture(t.currentPage) + "|" + t.folder;
}

void SheetDisplay::show(const QImage& picture) {
  shown_ = picture;
  editor_->set_cover(shown_);
  tablet_->set_cover(shown_);
}

void SheetDisplay::refresh(const Template& t) {
  if (!editor_ || !tablet_) return;
  last_ = &t;
  std::vector<const AreaRecord*> now;
  now.reserve(areas_.size());
  for (const AreaRecord& a : t.areas)
    if (a.page == t.currentPage) now.push_back(&a);
  const std::string k = key(t);
  const bool same_page = k == key_;
  // The areas that changed since the picture was made: one run between a common head and tail.
  std::size_t head = 0, tail = 0;
  if (same_page) {
    const std::size_t shortest = std::min(now.size(), areas_.size());
    while (head < shortest && areas_[head].same(*now[head])) ++head;
    while (tail < shortest - head && areas_[areas_.size() - 1 - tail].same(*now[now.size() - 1 - tail])) ++tail;
    if (head == now.size() && head == areas_.size()) return;
  }
  key_ = k;
  const QImage background = imatge_pagina(paths_, t, t.currentPage, cover_);
  const bool has_picture = !background.isNull();
  const std::size_t old_end = areas_.size() - tail, new_end = now.size() - tail;
  const bool partial = same_page && composed_ && old_end - head + new_end - head <= kMostRepainted;
  // The cells the changed run covered, as composed.
  std::vector<AreaRecord> before;
  if (partial)
    for (std::size_t i = head; i < old_end; ++i) {
      AreaRecord a;
      a.x0 = areas_[i].x0, a.y0 = areas_[i].y0, a.x1 = areas_[i].x1, a.y1 = areas_[i].y1;
      before.push_back(a);
    }
  if (same_page) {
    for (std::size_t i = head; i < old_end; ++i) adding_ -= areas_[i].adds;
    std::vector<Drawn> run;
    run.reserve(new_end - head);
    for (std::size_t i = head; i < new_end; ++i) {
      run.push_back(drawn(*now[i], has_picture));
      adding_ += run.back().adds;
    }
    if (old_end == new_end) {
      // As many areas as before (a move, a text, a look): kept in their places.
      std::move(run.begin(), run.end(), areas_.begin() + static_cast<std::ptrdiff_t>(head));
    } else {
      areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(head),
                   areas_.begin() + static_cast<std::ptrdiff_t>(old_end));
      areas_.insert(areas_.begin() + static_cast<std::ptrdiff_t>(head), std::make_move_iterator(run.begin()),
                    std::make_move_iterator(run.end()));
    }
  } else {
    adding_ = 0;
    areas_.clear();
    areas_.reserve(now.size());
    for (const AreaRecord* a : now) {
      areas_.push_back(drawn(*a, has_picture));
      adding_ += areas_.back().adds;
    }
  }
  const bool anything = t.page_picture(t.currentPage) != t.coverPicture || adding_ > 0;
  if (!anything) {
    // Nothing to add to the picture: it is shown as it is, and without one the device's
    // canvas colour shows through.
    composed_ = false;
    show(background);
    return;
  }
  const int longest = side();
  QSize size(longest, longest);
  // The on-screen tablet keeps the picture's shape.
  if (!background.isNull() && background.width() > 0 && background.height() > 0)
    size = background.width() >= background.height()
               ? QSize(longest, std::max(1, longest * background.height() / background.width()))
               : QSize(std::max(1, longest * background.width() / background.height()), longest);
  if (!partial || shown_.size() != size) {
    composed_ = true;
    show(compose_sheet(paths_, t, t.currentPage, size, cover_));
    return;
  }
  // Only where the changed cells lie, before and after, is painted again: everything drawn
  // there is drawn again in order, so the result is the whole page composed anew.
  const QRectF sheet(QPointF(0, 0), QSizeF(size));
  QRectF dirty;
  for (const AreaRecord& a : before) dirty |= celda(sheet, a);
  for (std::size_t i = head; i < new_end; ++i) dirty |= celda(sheet, *now[i]);
  // The sheets let go of the picture first, so it is painted in place rather than copied.
  QImage picture = shown_;
  shown_ = QImage();
  editor_->drop_cover();
  tablet_->drop_cover();
  QRect pixels;
  if (!dirty.isNull()) {
    pixels = dirty.adjusted(-kOverhang, -kOverhang, kOverhang, kOverhang).toAlignedRect();
    QPainter p(&picture);
    p.setClipRect(pixels);
    pinta_lamina(paths_, p, sheet, t, t.currentPage, cover_, QRectF(pixels), &now);
    p.end();
  }
  // The sheets draw again only the part of their layer those pixels reach.
  shown_ = picture;
  editor_->set_cover(shown_, pixels);
  tablet_->set_cover(shown_, pixels);
}

}  // namespace padix::app
