// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "model/template_model.h"

#include <gtest/gtest.h>

#include "common/failure.h"
#include "platform/fake/fake_services.h"

namespace padix {
namespace {

struct Outline {
  i16 x0, y0, x1, y1;
  bool hatched;
  friend bool operator==(const Outline&, const Outline&) = default;
};

struct RecordingView : TemplateView {
  void show_area_fields(const AreaEditorFields& f) override { fields.push_back(f); }
  void begin_outlines() override { outlines.clear(); }
  void draw_outline(i16 x0, i16 y0, i16 x1, i16 y1, bool hatched) override {
    outlines.push_back({x0, y0, x1, y1, hatched});
  }
  void end_outlines() override {}
  std::vector<AreaEditorFields> fields;
  std::vector<Outline> outlines;
};

AreaRecord area(i16 x0, i16 y0, i16 x1, i16 y1, i16 page = 1, std::string text = {}) {
  AreaRecord a;
  a.x0 = x0, a.y0 = y0, a.x1 = x1, a.y1 = y1, a.page = page, a.text = std::move(text);
  return a;
}

class Model : public testing::Test {
 protected:
  platform::fake::FakeBeep beep;
  TemplateModel m{beep};
  RecordingView view;
  Model() { m.set_view(&view); }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& a : m.t.areas) out.push_back(a.text);
    return out;
  }
  std::vector<i16> pages() const {
    std::vector<i16> out;
    for (const auto& a : m.t.areas) out.push_back(a.page);
    return out;
  }
};

TEST_F(Model, NewTemplateResetsOnlyWhatItShould) {
  m.t.folder = "/home/x";
  m.t.so_actiu = true;
  m.t.modified = true;
  m.t.startKeys = "abc";
  m.t.pageCount = 4;
  m.t.currentPage = 3;
  m.afegeix_area(area(0, 0, 5, 5));
  m.nova_plantilla();
  EXPECT_EQ(m.t.fileName, "(Sense Nom)");
  EXPECT_EQ(m.t.folder, "/home/x");
  EXPECT_TRUE(m.t.so_actiu);
  EXPECT_TRUE(m.t.modified);
  EXPECT_EQ(m.t.startKeys, "");
  EXPECT_EQ(m.t.pageCount, 1);
  EXPECT_EQ(m.t.currentPage, 1);
  EXPECT_EQ(m.t.areaCount(), 0);
  EXPECT_EQ(m.t.selectedArea, 0);
}

TEST_F(Model, HitTestFirstAreaOfTheCurrentPageWins) {
  m.afegeix_area(area(0, 0, 50, 50, 2, "other page"));
  m.afegeix_area(area(10, 10, 40, 40, 1, "low"));
  m.afegeix_area(area(0, 0, 119, 119, 1, "high"));
  m.t.currentPage = 1;
  EXPECT_EQ(m.area_at(20, 20), 2);
  EXPECT_EQ(m.t.pageAreaOrdinal, 1);
  EXPECT_EQ(m.area_at(60, 60), 3);
  EXPECT_EQ(m.t.pageAreaOrdinal, 2);
  EXPECT_EQ(m.area_at(120, 120), 0);
  EXPECT_EQ(m.t.pageAreaOrdinal, 2);  // a miss leaves the page's area count
  m.t.currentPage = 2;
  EXPECT_EQ(m.area_at(20, 20), 1);
  m.t.currentPage = 3;
  EXPECT_EQ(m.area_at(20, 20), 0);
  EXPECT_EQ(m.t.pageAreaOrdinal, 0);
}

TEST_F(Model, HitTestUnorderedCornersAndInclusiveEdges) {
  m.afegeix_area(area(100, 50, 20, 10));
  struct Case {
    i16 x, y;
    i16 hit;
  } cases[] = {{20, 30, 1}, {60, 30, 1}, {100, 30, 1}, {19, 30, 0}, {101, 30, 0},
               {60, 10, 1}, {60, 50, 1}, {60, 9, 0},   {60, 51, 0}};
  for (const Case& c : cases) EXPECT_EQ(m.area_at(c.x, c.y), c.hit) << c.x << "," << c.y;
  // The stored record keeps its corners as drawn.
  EXPECT_EQ(m.t.area(1).x0, 100);
}

TEST_F(Model, EmptyTableNeverHits) {
  m.t.pageAreaOrdinal = 7;
  EXPECT_EQ(m.area_at(1, 1), 0);
  EXPECT_EQ(m.t.pageAreaOrdinal, 0);
}

TEST_F(Model, DeleteRenumbersInOrder) {
  for (const char* t : {"a", "b", "c", "d", "e"}) m.afegeix_area(area(0, 0, 1, 1, 1, t));
  m.t.modified = false;
  m.t.selectedArea = 4;
  m.elimina_area(2);
  EXPECT_EQ(texts(), (std::vector<std::string>{"a", "c", "d", "e"}));
  EXPECT_EQ(m.t.selectedArea, 4);  // only the deleted index clears the selection
  EXPECT_TRUE(m.t.modified);
  m.elimina_area(4);
  EXPECT_EQ(m.t.selectedArea, 0);
  EXPECT_EQ(texts(), (std::vector<std::string>{"a", "c", "d"}));
  m.t.modified = false;
  m.elimina_area(0);
  m.elimina_area(4);
  EXPECT_EQ(m.t.areaCount(), 3);
  EXPECT_FALSE(m.t.modified);
}

TEST_F(Model, InsertAfterMovesLaterPagesAndShowsTheEmptyPage) {
  m.t.pageCount = 4;
  for (i16 p = 1; p <= 4; ++p) m.afegeix_area(area(0, 0, 1, 1, p));
  m.t.modified = false;
  m.t.currentPage = 2;
  m.insereix_pagina(2);
  EXPECT_EQ(pages(), (std::vector<i16>{1, 2, 4, 5}));
  EXPECT_EQ(m.t.pageCount, 5);
  EXPECT_EQ(m.t.currentPage, 3);
  EXPECT_EQ(m.t.selectedArea, 0);
  EXPECT_FALSE(m.t.modified);
  ASSERT_FALSE(view.fields.empty());
  EXPECT_EQ(view.fields.back().areaCounter, "----- àrees");
  EXPECT_EQ(view.fields.back().pageCounter, "3/5 pàgines") << "an empty page shows its number";
}

TEST_F(Model, InsertBeforeTakesTheCurrentPageNumber) {
  struct Case {
    i16 current;
    std::vector<i16> pages_after;
    i16 new_page;
  } cases[] = {{1, {2, 3, 4}, 1}, {2, {1, 3, 4}, 2}, {3, {1, 2, 4}, 3}};
  for (const Case& c : cases) {
    m.nova_plantilla();
    m.t.pageCount = 3;
    for (i16 p = 1; p <= 3; ++p) m.afegeix_area(area(0, 0, 1, 1, p));
    m.t.currentPage = c.current;
    m.insereix_pagina(1);
    EXPECT_EQ(pages(), c.pages_after) << c.current;
    EXPECT_EQ(m.t.currentPage, c.new_page);
    EXPECT_EQ(m.t.pageCount, 4);
  }
}

TEST_F(Model, InsertPageOverflowChangesNothing) {
  m.t.pageCount = 32767;
  m.t.currentPage = 32767;
  m.afegeix_area(area(0, 0, 1, 1, 32767));
  EXPECT_THROW(m.insereix_pagina(2), Failure);
  EXPECT_THROW(m.insereix_pagina(1), Failure);
  EXPECT_EQ(m.t.pageCount, 32767);
  EXPECT_EQ(m.t.area(1).page, 32767);
}

TEST_F(Model, NextAndPreviousWalkThePageAndBeepAtTheEnds) {
  m.afegeix_area(area(0, 0, 1, 1, 1, "p1a"));
  m.afegeix_area(area(0, 0, 1, 1, 2, "p2"));
  m.afegeix_area(area(0, 0, 1, 1, 1, "p1b"));
  m.afegeix_area(area(0, 0, 1, 1, 1, "p1c"));
  m.refresca_pagina();
  EXPECT_EQ(m.t.selectedArea, 1);
  EXPECT_EQ(m.t.areasOnPage, 3);
  m.area_anterior();
  EXPECT_EQ(beep.count, 1);
  EXPECT_EQ(m.t.selectedArea, 1);
  m.area_seguent();
  EXPECT_EQ(m.t.selectedArea, 3);
  EXPECT_EQ(view.fields.back().areaCounter, "2/3 àrees");
  EXPECT_EQ(view.fields.back().pageCounter, "1/1 pàgines");
  m.area_seguent();
  EXPECT_EQ(m.t.selectedArea, 4);
  m.area_seguent();
  EXPECT_EQ(beep.count, 2);
  EXPECT_EQ(m.t.selectedArea, 4);
  m.area_anterior();
  EXPECT_EQ(m.t.selectedArea, 3);
  EXPECT_EQ(m.t.pageAreaOrdinal, 2);
}

TEST_F(Model, PageNavigationStaysInRange) {
  m.t.pageCount = 2;
  m.pagina_anterior();
  EXPECT_EQ(m.t.currentPage, 1);
  m.pagina_seguent();
  m.pagina_seguent();
  EXPECT_EQ(m.t.currentPage, 2);
  EXPECT_EQ(beep.count, 0);
}

TEST_F(Model, RedrawHatchesOnlyTheSelectedAreaOfThePage) {
  m.afegeix_area(area(1, 1, 2, 2, 1));
  m.afegeix_area(area(3, 3, 4, 4, 2));
  m.afegeix_area(area(5, 5, 6, 6, 1));
  m.mostra_area(3);
  EXPECT_EQ(view.outlines, (std::vector<Outline>{{1, 1, 2, 2, false}, {5, 5, 6, 6, true}}));
  m.dragging = true;
  m.mostra_area(1);
  EXPECT_EQ(view.outlines.back(), (Outline{5, 5, 6, 6, true}));  // not redrawn while dragging
}

TEST_F(Model, DancePadTemplate) {
  m.t.currentPage = 1;
  EXPECT_EQ(m.NOU_TRUST(), 0);
  ASSERT_EQ(m.t.areaCount(), 8);
  EXPECT_EQ(m.area_at(60, 60), 0);
  EXPECT_EQ(m.area_at(0, 0), 1);
  EXPECT_EQ(m.area_at(119, 119), 8);
  EXPECT_EQ(m.area_at(60, 100), 7);
  EXPECT_EQ(m.area_at(100, 60), 5);
  EXPECT_EQ(m.t.selectedArea, 8);
  const AreaRecord& fifth = m.t.area(5);
  EXPECT_EQ((std::vector<i16>{fifth.x0, fifth.x1, fifth.y0, fifth.y1}),
            (std::vector<i16>{80, 119, 40, 79}));
  EXPECT_TRUE(m.t.modified);
}

}  // namespace
}  // namespace padix
