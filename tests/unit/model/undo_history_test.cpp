// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "model/undo_history.h"

#include <gtest/gtest.h>

namespace padix {
namespace {

AreaRecord area(int x0, int page = 1, std::string text = {}) {
  AreaRecord a;
  a.x0 = static_cast<i16>(x0), a.y0 = 1, a.x1 = static_cast<i16>(x0 + 5), a.y1 = 9;
  a.page = static_cast<i16>(page);
  a.text = std::move(text);
  return a;
}

std::vector<int> lefts(const Template& t) {
  std::vector<int> out;
  for (const AreaRecord& a : t.areas) out.push_back(a.x0);
  return out;
}

// Each kind of change the editor makes, as the areas it leaves: append, delete in the middle,
// replace one by several (subdivide), renumber the pages after a deleted page, edit a text.
TEST(UndoHistory, EveryKindOfChangeUndoesAndRedoesExactly) {
  Template t;
  for (int x : {10, 20, 30, 40}) t.areas.push_back(area(x, x / 20 + 1));
  t.pageCount = 3;
  UndoHistory h;
  h.reset(t);
  std::vector<Template> states{t};
  auto change = [&](auto edit) {
    h.mark(t);
    edit();
    states.push_back(t);
  };
  change([&] { t.areas.push_back(area(50)); });
  change([&] { t.areas.erase(t.areas.begin() + 1); });
  change([&] {
    t.areas.erase(t.areas.begin());
    for (int x : {60, 61, 62}) t.areas.push_back(area(x));
  });
  change([&] {
    std::erase_if(t.areas, [](const AreaRecord& a) { return a.page == 2; });
    for (AreaRecord& a : t.areas)
      if (a.page > 2) --a.page;
    t.pageCount = 2;
  });
  change([&] { t.areas.back().text = "hola{ENTER}"; });
  change([&] { t.description = "nova"; });
  for (std::size_t k = states.size() - 1; k > 0; --k) {
    ASSERT_TRUE(h.undo(t)) << k;
    EXPECT_EQ(t.areas, states[k - 1].areas) << "undo to state " << k - 1;
    EXPECT_EQ(t.pageCount, states[k - 1].pageCount);
    EXPECT_EQ(t.description, states[k - 1].description);
  }
  EXPECT_FALSE(h.undo(t));
  for (std::size_t k = 1; k < states.size(); ++k) {
    ASSERT_TRUE(h.redo(t)) << k;
    EXPECT_EQ(t.areas, states[k].areas) << "redo to state " << k;
  }
  EXPECT_FALSE(h.redo(t));
}

TEST(UndoHistory, UndoGoesBackToThePageAndAreaShownBeforeTheChange) {
  Template t;
  t.pageCount = 2;
  t.areas = {area(10, 1), area(20, 2), area(30, 2)};
  UndoHistory h;
  t.currentPage = 2;
  t.selectedArea = 3;
  h.reset(t);
  h.mark(t);
  t.areas.pop_back();
  t.selectedArea = 2;
  t.currentPage = 1;  // the editor went elsewhere after deleting
  ASSERT_TRUE(h.undo(t));
  EXPECT_EQ(t.currentPage, 2);
  EXPECT_EQ(t.selectedArea, 3);
  EXPECT_FALSE(t.modified) << "back at the state it was opened in";
}

// Changes made after the last undo point (typing in the area text) are a step of their own;
// a change after an undo drops what could be redone.
TEST(UndoHistory, PendingChangesAreAStepAndANewChangeEndsRedo) {
  Template t;
  t.areas = {area(10)};
  UndoHistory h;
  h.reset(t);
  t.areas[0].text = "ab";
  EXPECT_TRUE(h.can_undo(t));
  ASSERT_TRUE(h.undo(t));
  EXPECT_EQ(t.areas[0].text, "");
  EXPECT_TRUE(h.can_redo());
  t.areas[0].text = "x";
  EXPECT_FALSE(h.redo(t));
  EXPECT_EQ(t.areas[0].text, "x");
}

TEST(UndoHistory, KeepsItsLevelsAndKnowsTheSavedState) {
  Template t;
  UndoHistory h(100);
  h.reset(t);
  for (int k = 0; k < 150; ++k) {
    h.mark(t);
    t.areas.push_back(area(k % 100));
  }
  h.mark(t);
  EXPECT_EQ(h.undo_levels(), 100u);
  h.saved(t);
  ASSERT_TRUE(h.undo(t));
  EXPECT_TRUE(t.modified);
  ASSERT_TRUE(h.redo(t));
  EXPECT_FALSE(t.modified) << "back at what the file holds";
  int undone = 0;
  while (h.undo(t)) ++undone;
  EXPECT_EQ(undone, 100);
  EXPECT_EQ(t.areas.size(), 50u);
}

// The marker with no change records nothing, and the file names are never part of a step.
TEST(UndoHistory, NamesAndSelectionAloneAreNoStep) {
  Template t;
  t.areas = {area(10), area(20)};
  UndoHistory h;
  h.reset(t);
  t.selectedArea = 2;
  t.fileName = "/home/mestra/tema 1.2.pxw";
  EXPECT_FALSE(h.mark(t));
  EXPECT_FALSE(h.undo(t));
  EXPECT_EQ(lefts(t), (std::vector<int>{10, 20}));
}

}  // namespace
}  // namespace padix
