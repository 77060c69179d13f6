// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The template model's view: the area editor's controls and the outlines on the editor's
// picture and on the on-screen tablet. It fills the widgets it is given and reports only
// through its callback, so the model never reaches the main window.
#include <functional>
#include <vector>

#include "app/overlay_picture.h"
#include "model/template.h"
#include "model/template_view.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QScrollBar;

namespace padix::app {

struct AreaViewParts {
  QScrollBar* scroll[4] = {};  // ScrollX0, scrollx1, ScrollY0, ScrollY1
  QLabel* coord[4] = {};       // TxX0, TxX1, TxY0, TxY1
  QPlainTextEdit* text = nullptr;
  QLineEdit* clip_file = nullptr;
  QRadioButton* clip_text = nullptr;
  QRadioButton* clip_picture = nullptr;
  QCheckBox* repeat = nullptr;
  QLabel* area_counter = nullptr;
  QLabel* page_counter = nullptr;
  OverlayPicture* overlay = nullptr;
  OverlayPicture* tablet = nullptr;
};

class AreaView : public TemplateView {
 public:
  void attach(const AreaViewParts& parts) { w_ = parts; }
  // The template whose areas' labels the sheets show; the run window's sheet shows them when
  // this says so (no cover picture, or the template's choice).
  void set_labels(const Template* t, std::function<bool()> on_tablet) {
    tpl_ = t;
    labels_on_tablet_ = std::move(on_tablet);
  }
  // True while the controls are being filled, so their change handlers store nothing.
  bool filling() const { return filling_; }
  void set_filling(bool on) { filling_ = on; }
  // Runs after each fill of the controls and each redraw of the outlines.
  std::function<void()> filled;

  void show_area_fields(const AreaEditorFields& fields) override;
  void begin_outlines() override { outlines_.clear(); }
  void draw_outline(i16 x0, i16 y0, i16 x1, i16 y1, bool hatched) override {
    outlines_.push_back({x0, y0, x1, y1, hatched});
  }
  void end_outlines() override;

 private:
  AreaViewParts w_;
  bool filling_ = false;
  std::vector<Outline> outlines_;
  const Template* tpl_ = nullptr;
  std::function<bool()> labels_on_tablet_;
  // The page's areas the labels were last made from: a redraw of the same areas (a selection
  // change) makes none again.
  struct LabelSource {
    i16 page, x0, y0, x1, y1;
    std::string text;
  };
  std::vector<LabelSource> label_sources_;
  bool labels_on_tablet_shown_ = false;
  bool labels_over_picture_shown_ = false;
  bool labels_unchanged();
};

}  // namespace padix::app
