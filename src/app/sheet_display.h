// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Keeps the editor's picture and the on-screen tablet showing the composed sheet of the current
// page, composing it again only when the page, the cover or a look on it changed; an edit of a
// few areas paints again only the part of the picture their cells cover, before and after.
#include <QImage>
#include <QMetaObject>
#include <memory>
#include <string>
#include <vector>

#include "common/path_resolver.h"
#include "model/template.h"

namespace padix::app {

class OverlayPicture;

class SheetDisplay {
 public:
  // `paths` finds the pictures the template names.
  explicit SheetDisplay(const PathResolver& paths) : paths_(paths) {}
  SheetDisplay(const SheetDisplay&) = delete;
  SheetDisplay& operator=(const SheetDisplay&) = delete;
  ~SheetDisplay();
  void attach(OverlayPicture* editor, OverlayPicture* tablet);
  // The template's cover as loaded (or the device's canvas picture); null for none.
  void set_cover(const QImage& cover, const Template& t);
  // After every redraw of the outlines.
  void refresh(const Template& t);
  const QImage& shown() const { return shown_; }

 private:
  std::string key(const Template& t) const;
  void show(const QImage& picture);
  // The longer side to compose at: what the larger of the two pictures shows, in pixels.
  int side() const;
  // A picture grown past the composed one is composed again, sharp at its new size.
  void grown();
  const PathResolver& paths_;
  OverlayPicture* editor_ = nullptr;
  OverlayPicture* tablet_ = nullptr;
  QImage cover_;
  // What the picture shown was made of: the page, its picture and what the page's areas in
  // order drew (their corners, text and look; a default look is not kept).
  struct Drawn {
    i16 x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::string text;
    std::unique_ptr<AreaLook> look;
    bool adds = false;  // it adds something to the picture (a look or a visible label)
    bool same(const AreaRecord& a) const;
  };
  static Drawn drawn(const AreaRecord& a, bool has_picture);
  std::string key_;
  std::vector<Drawn> areas_;
  // Areas of areas_ that add something to the picture (a look or a visible label).
  std::size_t adding_ = 0;
  bool composed_ = false;
  QImage shown_;
  const Template* last_ = nullptr;
  QMetaObject::Connection editor_grown_, tablet_grown_;
};

}  // namespace padix::app
