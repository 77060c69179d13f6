#pragma once
// Keeps the editor's picture and the on-screen tablet showing the composed sheet of the current
// page, composing it again only when the page, the cover or a look on it changed.
#include <QImage>
#include <string>

#include "model/template.h"

namespace padix::app {

class OverlayPicture;

class SheetDisplay {
 public:
  void attach(OverlayPicture* editor, OverlayPicture* tablet) {
    editor_ = editor;
    tablet_ = tablet;
  }
  // The template's cover as loaded (or the device's canvas picture); null for none.
  void set_cover(const QImage& cover, const Template& t);
  // After every redraw of the outlines.
  void refresh(const Template& t);
  const QImage& shown() const { return shown_; }

 private:
  std::string key(const Template& t) const;
  OverlayPicture* editor_ = nullptr;
  OverlayPicture* tablet_ = nullptr;
  QImage cover_;
  std::string key_;
  QImage shown_;
};

}  // namespace padix::app
