// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "model/undo_history.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace padix {

namespace {

// The template without its areas: the areas are set aside while the rest is copied.
Template header_of(Template& t) {
  std::vector<AreaRecord> areas;
  areas.swap(t.areas);
  Template h = t;
  areas.swap(t.areas);
  return h;
}

// What a step restores of the header: the file's fields, not the editor's view of them.
bool same_header(const Template& a, const Template& b) {
  return a.coverPicture == b.coverPicture &&
         a.coverAuto == b.coverAuto && a.startProgram == b.startProgram &&
         a.startFileKind == b.startFileKind && a.startFile == b.startFile &&
         a.startKeys == b.startKeys && a.docFile == b.docFile && a.description == b.description &&
         a.appWindowTitle == b.appWindowTitle && a.pageCount == b.pageCount &&
         a.so_actiu == b.so_actiu && a.voiceLanguage == b.voiceLanguage &&
         a.voiceSpeaker == b.voiceSpeaker && a.voiceSpeed == b.voiceSpeed &&
         a.formatVersion == b.formatVersion && a.pagePictures == b.pagePictures;
}

// The file's fields of `from` into `to`; names and the editor's view stay as `to` has them.
void copy_header(const Template& from, Template& to) {
  Template h = from;
  h.areas.swap(to.areas);
  h.fileName = to.fileName;
  h.folder = to.folder;
  h.modified = to.modified;
  h.currentPage = to.currentPage;
  h.selectedArea = to.selectedArea;
  h.areasOnPage = to.areasOnPage;
  h.pageAreaOrdinal = to.pageAreaOrdinal;
  to = std::move(h);
}

}  // namespace

void UndoHistory::reset(const Template& t) {
  current_ = t;
  view_ = {t.currentPage, t.selectedArea};
  undo_.clear();
  redo_.clear();
  state_id_ = 0;
  saved_id_ = 0;
  saved_known_ = !t.modified;
  ++version_;
}

bool UndoHistory::diff(Template& t, Step& s) {
  const std::vector<AreaRecord>& a = current_.areas;
  const std::vector<AreaRecord>& b = t.areas;
  std::size_t head = 0;
  const std::size_t shorter = std::min(a.size(), b.size());
  while (head < shorter && a[head] == b[head]) ++head;
  std::size_t tail = 0;
  while (tail < shorter - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) ++tail;
  const bool areas_same = head == a.size() && head == b.size();
  if (areas_same && same_header(current_, t)) return false;
  s.at = head;
  s.removed.assign(a.begin() + static_cast<std::ptrdiff_t>(head),
                   a.end() - static_cast<std::ptrdiff_t>(tail));
  s.inserted.assign(b.begin() + static_cast<std::ptrdiff_t>(head),
                    b.end() - static_cast<std::ptrdiff_t>(tail));
  s.before = header_of(current_);
  s.before.areas.clear();
  s.after = header_of(t);
  return true;
}

bool UndoHistory::mark(Template& t) {
  Step s;
  const bool changed = diff(t, s);
  if (changed) {
    s.view_before = view_;
    s.view_after = {t.currentPage, t.selectedArea};
    s.id = next_id_++;
    s.prev_id = state_id_;
    // current_ follows t by the same replacement, never by a whole copy.
    auto& areas = current_.areas;
    const auto at = areas.begin() + static_cast<std::ptrdiff_t>(s.at);
    areas.erase(at, at + static_cast<std::ptrdiff_t>(s.removed.size()));
    areas.insert(areas.begin() + static_cast<std::ptrdiff_t>(s.at), s.inserted.begin(),
                 s.inserted.end());
    copy_header(s.after, current_);
    current_.fileName = t.fileName;
    current_.folder = t.folder;
    state_id_ = s.id;
    undo_.push_back(std::move(s));
    if (undo_.size() > levels_) undo_.pop_front();
    redo_.clear();
    ++version_;
  }
  view_ = {t.currentPage, t.selectedArea};
  return changed;
}

bool UndoHistory::can_undo(const Template& t) const {
  if (!undo_.empty()) return true;
  // Pending changes not yet marked count as a step.
  return current_.areas.size() != t.areas.size() || !same_header(current_, t) ||
         !std::equal(current_.areas.begin(), current_.areas.end(), t.areas.begin());
}

void UndoHistory::apply(Template& t, const Template& header, std::size_t at, std::size_t erase,
                        const std::vector<AreaRecord>& insert, View view) {
  // The same replacement on the template and on the recorded state, which are equal here.
  for (std::vector<AreaRecord>* areas : {&t.areas, &current_.areas}) {
    const auto first = areas->begin() + static_cast<std::ptrdiff_t>(at);
    areas->erase(first, first + static_cast<std::ptrdiff_t>(erase));
    areas->insert(areas->begin() + static_cast<std::ptrdiff_t>(at), insert.begin(), insert.end());
  }
  copy_header(header, t);
  copy_header(header, current_);
  t.currentPage = std::clamp<i16>(view.page, 1, std::max<i16>(1, t.pageCount));
  t.selectedArea =
      t.valid_index(view.area) && t.area(view.area).page == t.currentPage ? view.area : 0;
  view_ = {t.currentPage, t.selectedArea};
  set_modified(t);
  ++version_;
}

void UndoHistory::set_modified(Template& t) const {
  t.modified = !(saved_known_ && state_id_ == saved_id_);
}

bool UndoHistory::undo(Template& t) {
  mark(t);
  if (undo_.empty()) return false;
  Step s = std::move(undo_.back());
  undo_.pop_back();
  state_id_ = s.prev_id;
  apply(t, s.before, s.at, s.inserted.size(), s.removed, s.view_before);
  redo_.push_back(std::move(s));
  return true;
}

bool UndoHistory::redo(Template& t) {
  // A change since the undo is a new step, and the redo steps go with it.
  mark(t);
  if (redo_.empty()) return false;
  Step s = std::move(redo_.back());
  redo_.pop_back();
  state_id_ = s.id;
  apply(t, s.after, s.at, s.removed.size(), s.inserted, s.view_after);
  undo_.push_back(std::move(s));
  return true;
}

void UndoHistory::saved(Template& t) {
  mark(t);
  saved_id_ = state_id_;
  saved_known_ = true;
}

}  // namespace padix
