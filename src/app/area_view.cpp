// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "app/area_view.h"

#include <QCheckBox>
#include <QTextOption>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>

#include "model/area_label.h"
#include "i18n/messages.h"

namespace padix::app {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }

constexpr std::size_t kLongWord = 2000;

std::size_t longest_word(const std::string& text) {
  std::size_t longest = 0, run = 0;
  for (const char c : text) {
    run = (c == ' ' || c == '\t' || c == '\n' || c == '\r') ? 0 : run + 1;
    longest = std::max(longest, run);
  }
  return longest;
}

// The model counts in Catalan ("3/5 àrees"); the word follows the user's language.
QString counter(const std::string& text) {
  const auto blank = text.rfind(' ');
  if (blank == std::string::npos) return q(text);
  return q(text.substr(0, blank + 1) + tradueix(text.substr(blank + 1)));
}
}  // namespace

void AreaView::show_area_fields(const AreaEditorFields& f) {
  filling_ = true;
  const i16 v[4] = {f.x0, f.x1, f.y0, f.y1};
  for (int i = 0; i < 4; ++i) {
    const int value = f.has_area ? v[i] : 0;
    w_.scroll[i]->setValue(value);
    w_.coord[i]->setText(QString::number(value));
  }
  // Breaking a line at word boundaries costs the square of the longest word's length: a text
  // with a very long word (a pasted file, a long command argument) is broken anywhere instead,
  // which is linear. Ordinary texts keep their words whole. The old text goes first, so it is
  // never laid out again in the new mode.
  w_.text->clear();
  w_.text->setWordWrapMode(longest_word(f.text) > kLongWord ? QTextOption::WrapAnywhere
                                                           : QTextOption::WrapAtWordBoundaryOrAnywhere);
  w_.text->setPlainText(q(f.text));
  w_.clip_file->setText(q(f.clipFile));
  if (f.has_area) (f.clipKind == 1 ? w_.clip_picture : w_.clip_text)->setChecked(true);
  w_.repeat->setChecked(f.repeat);
  w_.area_counter->setText(counter(f.areaCounter));
  w_.page_counter->setText(counter(f.pageCounter));
  filling_ = false;
  if (filled) filled();
}

bool AreaView::labels_unchanged() {
  if (!tpl_) return label_sources_.empty();
  std::size_t k = 0;
  for (const AreaRecord& a : tpl_->areas) {
    if (a.page != tpl_->currentPage) continue;
    if (k >= label_sources_.size()) return false;
    const LabelSource& s = label_sources_[k++];
    if (s.page != a.page || s.x0 != a.x0 || s.y0 != a.y0 || s.x1 != a.x1 || s.y1 != a.y1 ||
        s.text != a.text)
      return false;
  }
  return k == label_sources_.size() && !(k == 0 && !label_sources_.empty());
}

void AreaView::end_outlines() {
  w_.overlay->set_outlines(outlines_);
  w_.tablet->set_outlines(outlines_);
  const bool tablet = labels_on_tablet_ && labels_on_tablet_();
  // A page without a picture is composed with its labels already (sheet_composer): these are
  // drawn over a picture only, so no label is drawn twice.
  const bool over_picture = tpl_ && !tpl_->page_picture(tpl_->currentPage).empty();
  if (!over_picture && !labels_over_picture_shown_ && label_sources_.empty()) {
    // Neither sheet draws labels of its own on such a page, and none are shown: nothing to
    // compare or make on every redraw.
    labels_on_tablet_shown_ = tablet;
    if (filled) filled();
    return;
  }
  if (labels_unchanged() && tablet == labels_on_tablet_shown_ &&
      over_picture == labels_over_picture_shown_) {
    if (filled) filled();
    return;
  }
  labels_on_tablet_shown_ = tablet;
  labels_over_picture_shown_ = over_picture;
  label_sources_.clear();
  std::vector<SheetLabel> labels;
  if (tpl_) {
    for (const AreaRecord& a : tpl_->areas) {
      if (a.page != tpl_->currentPage || !over_picture) continue;
      label_sources_.push_back({a.page, a.x0, a.y0, a.x1, a.y1, a.text});
      const std::string label = area_label(a.text);
      if (label.empty()) continue;
      labels.push_back({std::min(a.x0, a.x1), std::min(a.y0, a.y1), std::max(a.x0, a.x1),
                        std::max(a.y0, a.y1), q(label)});
    }
  }
  w_.tablet->set_labels(tablet ? labels : std::vector<SheetLabel>{});
  w_.overlay->set_labels(std::move(labels));
  if (filled) filled();
}

}  // namespace padix::app
