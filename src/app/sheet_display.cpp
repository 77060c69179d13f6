#include "app/sheet_display.h"

#include "app/overlay_picture.h"
#include "app/sheet_composer.h"
#include "files/looks_file.h"

namespace padix::app {

namespace {
// The side of the composed picture: sharp on a large screen, quick to draw.
constexpr int kSide = 1000;
}  // namespace

void SheetDisplay::set_cover(const QImage& cover, const Template& t) {
  cover_ = cover;
  key_.clear();
  refresh(t);
}

std::string SheetDisplay::key(const Template& t) const {
  std::string k = std::to_string(t.currentPage) + "|" + std::to_string(cover_.cacheKey()) + "|" +
                  t.page_picture(t.currentPage) + "|" + t.folder + "|";
  for (const AreaRecord& a : t.areas) {
    if (a.page != t.currentPage) continue;
    k += std::to_string(a.x0) + "," + std::to_string(a.y0) + "," + std::to_string(a.x1) + "," +
         std::to_string(a.y1) + "," + a.text + "\x1f" + (a.look.label ? "1" + *a.look.label : "0") + "\x1f" +
         a.look.picture + "\x1f" + std::to_string(a.look.background.value_or(1u << 24)) + "," +
         std::to_string(a.look.border.value_or(1u << 24)) + "," + std::to_string(static_cast<int>(a.look.place)) +
         "\x1e";
  }
  return k;
}

void SheetDisplay::refresh(const Template& t) {
  if (!editor_ || !tablet_) return;
  const std::string k = key(t);
  if (k == key_) return;
  key_ = k;
  const QImage background = imatge_pagina(t, t.currentPage, cover_);
  bool anything = t.page_picture(t.currentPage) != t.coverPicture;
  for (const AreaRecord& a : t.areas)
    if (a.page == t.currentPage && (!a.look.is_default() || !etiqueta_visible(a, !background.isNull()).empty()))
      anything = true;
  if (!anything) {
    // Nothing to add to the picture: it is shown as it is, and without one the device's
    // canvas colour shows through.
    shown_ = background;
    editor_->set_cover(shown_);
    tablet_->set_cover(shown_);
    return;
  }
  QSize size(kSide, kSide);
  // The on-screen tablet keeps the picture's shape.
  if (!background.isNull() && background.width() > 0 && background.height() > 0)
    size = background.width() >= background.height()
               ? QSize(kSide, std::max(1, kSide * background.height() / background.width()))
               : QSize(std::max(1, kSide * background.width() / background.height()), kSide);
  shown_ = compose_sheet(t, t.currentPage, size, cover_);
  editor_->set_cover(shown_);
  tablet_->set_cover(shown_);
}

}  // namespace padix::app
