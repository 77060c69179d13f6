// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The editor's many-level undo and redo, kept in memory. The template is compared with the
// state last recorded; a change becomes one step holding only the header and the run of areas
// that differ, so a step at 30,000 areas costs the areas it touched, not a copy of them all.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "model/template.h"

namespace padix {

class UndoHistory {
 public:
  explicit UndoHistory(std::size_t levels = 200) : levels_(levels) {}

  // Starts over from t (a new, opened or restored template): no steps either way.
  void reset(const Template& t);

  // An undo point: whatever changed since the last one becomes a step, and the page and area
  // shown now are what undoing the next change goes back to. False when nothing had changed.
  bool mark(Template& t);

  bool can_undo(const Template& t) const;
  bool can_redo() const { return !redo_.empty(); }
  // The template as before the last step, on the page and area shown then; pending changes
  // are a step of their own first. False (nothing changed) when there is no step.
  bool undo(Template& t);
  bool redo(Template& t);

  // Saved: this state is the file's, so undoing back to it leaves the template unmodified.
  void saved(Template& t);

  // Grows with every recorded change, undo and redo; the copy on disk follows it.
  std::uint64_t version() const { return version_; }
  std::size_t undo_levels() const { return undo_.size(); }

 private:
  struct View {
    i16 page = 1, area = 0;
  };
  struct Step {
    Template before, after;  // headers only (no areas)
    std::size_t at = 0;
    std::vector<AreaRecord> removed, inserted;
    View view_before, view_after;
    std::uint64_t id = 0, prev_id = 0;  // the states after and before it
  };

  bool diff(Template& t, Step& s);
  void apply(Template& t, const Template& header, std::size_t at, std::size_t erase,
             const std::vector<AreaRecord>& insert, View view);
  void set_modified(Template& t) const;

  std::size_t levels_;
  Template current_;  // the state last recorded, areas included
  View view_;         // shown at the last undo point
  std::deque<Step> undo_;
  std::vector<Step> redo_;
  std::uint64_t version_ = 0;
  std::uint64_t next_id_ = 1;
  std::uint64_t state_id_ = 0;  // the step current_ is the result of (0: the start)
  std::uint64_t saved_id_ = 0;
  bool saved_known_ = true;
};

}  // namespace padix
