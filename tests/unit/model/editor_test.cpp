// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "model/editor.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_services.h"

namespace padix {
namespace {

struct Rect {
  i16 x0, y0, x1, y1;
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct CountingView : TemplateView {
  void show_area_fields(const AreaEditorFields& f) override { last = f; }
  void begin_outlines() override { ++redraws; }
  void draw_outline(i16, i16, i16, i16, bool) override {}
  void end_outlines() override {}
  AreaEditorFields last;
  int redraws = 0;
};

class EditorTest : public testing::Test {
 protected:
  platform::fake::FakeBeep beep;
  TemplateModel m{beep};
  CountingView view;
  Editor e{m, beep};
  // What the template held each time the undo copy was taken.
  std::vector<Template> copies;
  std::vector<bool> tablet;

  EditorTest() {
    m.set_view(&view);
    e.copia_seguretat = [this] { copies.push_back(m.t); };
    e.entrada_tauleta = [this](bool on) { tablet.push_back(on); };
  }
  void add(int x0, int y0, int x1, int y1, int page = 1, std::string text = {}) {
    AreaRecord a;
    a.x0 = static_cast<i16>(x0), a.y0 = static_cast<i16>(y0);
    a.x1 = static_cast<i16>(x1), a.y1 = static_cast<i16>(y1);
    a.page = static_cast<i16>(page);
    a.text = std::move(text);
    m.afegeix_area(a);
  }
  std::vector<Rect> rects() const {
    std::vector<Rect> out;
    for (const AreaRecord& a : m.t.areas) out.push_back({a.x0, a.y0, a.x1, a.y1});
    return out;
  }
  std::vector<i16> pages() const {
    std::vector<i16> out;
    for (const AreaRecord& a : m.t.areas) out.push_back(a.page);
    return out;
  }
  void drag(double x0, double y0, double x1, double y1) {
    e.prem(x0, y0);
    e.mou((x0 + x1) / 2, (y0 + y1) / 2);
    e.mou(x1, y1);
    e.deixa_anar(x1, y1);
  }
};

TEST_F(EditorTest, DragDrawsANormalisedAreaSelectedAfterOneUndoCopy) {
  m.t.pageCount = 2;
  m.t.currentPage = 2;
  add(0, 0, 5, 5, 1);
  e.tria_eina(kEinaDibuix);
  e.prem(100, 30);
  ASSERT_TRUE(e.goma());
  e.mou(60.4, 70.6);
  EXPECT_EQ(e.goma()->fi, (Punt{60, 71}));
  const int redraws = view.redraws;
  e.mou(20, 90);
  EXPECT_EQ(view.redraws, redraws) << "outlines wait while the band is dragged";
  e.deixa_anar(20, 90);
  EXPECT_FALSE(e.goma());
  EXPECT_EQ(rects().back(), (Rect{20, 30, 100, 90}));
  EXPECT_EQ(m.t.areas.back().page, 2);
  EXPECT_EQ(m.t.selectedArea, 2);
  EXPECT_EQ(view.last.areaCounter, "1/1 àrees");
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0].areaCount(), 1) << "the copy holds the template before the new area";
  EXPECT_EQ(tablet, (std::vector<bool>{false, true}));
}

TEST_F(EditorTest, DragLeavingTheOverlayStaysOnTheGridAndAClickDrawsNothing) {
  e.tria_eina(kEinaDibuix);
  drag(10, 10, 250, -40);
  drag(-5.7, 130, 30, 20);
  EXPECT_EQ(rects(), (std::vector<Rect>{{10, 0, 119, 10}, {0, 20, 30, 119}}));
  copies.clear();
  e.prem(50, 50);
  e.deixa_anar(50, 50);
  drag(40, 40, 40, 90);  // no width
  EXPECT_EQ(m.t.areaCount(), 2);
  EXPECT_TRUE(copies.empty());
  EXPECT_FALSE(e.dibuixant());
}

TEST_F(EditorTest, TabletDragIsNotEndedByTheMouse) {
  e.tria_eina(kEinaDibuix);
  e.dibuixa_area(10, 10, 0);  // the poller's drawing branch
  e.prem(80, 80);             // ignored: a band is open
  e.deixa_anar(80, 80);
  EXPECT_TRUE(e.dibuixant());
  e.dibuixa_area(40, 50, 1);
  e.dibuixa_area(40, 50, 2);
  EXPECT_EQ(rects(), (std::vector<Rect>{{10, 10, 40, 50}}));
}

TEST_F(EditorTest, ToolChangeMidDragDropsTheBandAndGivesTheTabletBack) {
  e.tria_eina(kEinaDibuix);
  e.prem(10, 10);
  e.tria_eina(kEinaSeleccio);
  EXPECT_FALSE(e.dibuixant());
  e.deixa_anar(50, 50);
  EXPECT_EQ(m.t.areaCount(), 0);
  EXPECT_EQ(tablet, (std::vector<bool>{false, true}));
}

TEST_F(EditorTest, PressesWithOtherToolsSelectTheAreaUnderThePoint) {
  add(0, 0, 50, 50, 2, "other page");
  add(100, 20, 20, 90, 1, "reversed");
  for (int tool : {kEinaSeleccio, kEinaTest}) {
    e.tria_eina(tool);
    m.mostra_area(0);
    EXPECT_FALSE(e.prem(10, 10));
    EXPECT_EQ(m.t.selectedArea, 0);
    EXPECT_TRUE(e.prem(99.6, 55));
    EXPECT_EQ(m.t.selectedArea, 2);
    EXPECT_FALSE(e.goma());
  }
}

TEST_F(EditorTest, StoringTheControlsMovesTheAreaHereAndEmptiesTheClipOnAKindChange) {
  e.desa_area({}, false);
  EXPECT_EQ(beep.count, 1) << "nothing selected";
  m.t.pageCount = 2;
  add(1, 2, 3, 4, 1);
  m.t.area(1).clipFile = "A.TXT";
  m.t.currentPage = 2;
  m.mostra_area(1);
  m.t.modified = false;
  ControlsArea c{5, 6, 7, 8, 0, "B.TXT", "hola", 1};
  EXPECT_FALSE(e.desa_area(c, false));
  const AreaRecord& a = m.t.area(1);
  EXPECT_EQ((Rect{a.x0, a.y0, a.x1, a.y1}), (Rect{5, 7, 6, 8}));
  EXPECT_EQ(a.page, 2);
  EXPECT_EQ(a.clipFile, "B.TXT");
  EXPECT_EQ(a.text, "hola");
  EXPECT_TRUE(m.t.modified);
  c.clipKind = 1;
  EXPECT_TRUE(e.desa_area(c, true));
  EXPECT_EQ(m.t.area(1).clipFile, "");
  EXPECT_EQ(view.last.areaCounter, "1/1 àrees");
}

TEST_F(EditorTest, SubdividingTheWholeOverlayThreeByTwo) {
  add(0, 0, 10, 10, 1, "first");
  add(0, 0, 119, 119, 1, "grid");
  m.mostra_area(2);
  ASSERT_TRUE(e.inicia_subdivisio());
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(e.subdivideix(2, 3), ResultatSubdivisio::fet);
  EXPECT_EQ(rects(), (std::vector<Rect>{{0, 0, 10, 10},
                                        {0, 0, 39, 59}, {39, 0, 78, 59}, {78, 0, 117, 59},
                                        {0, 59, 39, 118}, {39, 59, 78, 118}, {78, 59, 117, 118}}));
  for (int k = 2; k <= 7; ++k) EXPECT_EQ(m.t.area(k).text, "grid");
  EXPECT_EQ(m.t.selectedArea, 7);
  EXPECT_EQ(view.last.areaCounter, "7/7 àrees");
  m.t.currentPage = 1;
  EXPECT_EQ(m.area_at(39, 10), 2) << "a shared border belongs to the earlier cell";
}

TEST_F(EditorTest, SubdividingReversedCornersStartsAtTheTopLeft) {
  add(100, 90, 20, 30);
  m.mostra_area(1);
  ASSERT_TRUE(e.inicia_subdivisio());
  EXPECT_EQ(e.subdivideix(1, 3), ResultatSubdivisio::fet);
  EXPECT_EQ(rects(), (std::vector<Rect>{{20, 30, 46, 90}, {46, 30, 72, 90}, {72, 30, 98, 90}}));
}

TEST_F(EditorTest, SubdividingTooSmallAnAreaOrNothingChangesNothing) {
  EXPECT_FALSE(e.inicia_subdivisio());
  EXPECT_EQ(beep.count, 1);
  EXPECT_TRUE(copies.empty());
  add(10, 10, 12, 50);
  m.mostra_area(1);
  EXPECT_EQ(e.subdivideix(1, 3), ResultatSubdivisio::massa_petita);
  EXPECT_EQ(e.subdivideix(2, 2), ResultatSubdivisio::fet);  // width 2: two cells of 1
  EXPECT_EQ(rects(), (std::vector<Rect>{{10, 10, 11, 30}, {11, 10, 12, 30}, {10, 30, 11, 50},
                                        {11, 30, 12, 50}}));
  m.mostra_area(0);
  EXPECT_EQ(e.subdivideix(2, 2), ResultatSubdivisio::sense_area);
}

TEST_F(EditorTest, DeletingPageTwoOfThree) {
  m.t.pageCount = 3;
  add(0, 0, 9, 9, 1, "a");
  add(0, 0, 9, 9, 2, "b");
  add(0, 0, 9, 9, 3, "c");
  add(10, 10, 20, 20, 2, "d");
  add(10, 10, 20, 20, 3, "e");
  m.t.currentPage = 2;
  m.refresca_pagina();
  e.elimina_pagina();
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0].areaCount(), 5);
  EXPECT_EQ(pages(), (std::vector<i16>{1, 2, 2}));
  EXPECT_EQ(m.t.area(2).text, "c");
  EXPECT_EQ(m.t.pageCount, 2);
  EXPECT_EQ(m.t.currentPage, 2);
  EXPECT_EQ(m.t.selectedArea, 2) << "the first area of the page shown";
  EXPECT_TRUE(m.t.modified);
}

TEST_F(EditorTest, DeletingTheOnlyPageLeavesOneEmptyPage) {
  add(0, 0, 9, 9);
  add(5, 5, 9, 9);
  e.elimina_pagina();
  EXPECT_EQ(m.t.areaCount(), 0);
  EXPECT_EQ(m.t.pageCount, 1);
  EXPECT_EQ(m.t.currentPage, 1);
  EXPECT_EQ(view.last.areaCounter, "----- àrees");
}

TEST_F(EditorTest, AddingAPageBeforeTheCurrentOneTakesItsPlace) {
  m.t.pageCount = 2;
  add(0, 0, 9, 9, 1);
  add(0, 0, 9, 9, 2);
  m.t.currentPage = 2;
  m.t.modified = false;
  e.afegeix_pagina(1, false);
  EXPECT_EQ(pages(), (std::vector<i16>{1, 3}));
  EXPECT_EQ(m.t.currentPage, 2);
  EXPECT_TRUE(m.t.modified);
  e.afegeix_pagina(2, true);  // a dance pad fills the new page
  EXPECT_EQ(m.t.currentPage, 3);
  EXPECT_EQ(m.t.areaCount(), 10);
  EXPECT_EQ(copies.size(), 2u);
}

TEST_F(EditorTest, DeletingTheSelectedAreaSelectsTheFirstOfThisPage) {
  m.t.pageCount = 2;
  add(0, 0, 9, 9, 2, "p2");
  add(0, 0, 9, 9, 1, "p1a");
  add(20, 20, 29, 29, 1, "p1b");
  m.refresca_pagina();
  m.mostra_area(3);
  e.elimina_area();
  EXPECT_EQ(m.t.areaCount(), 2);
  EXPECT_EQ(m.t.selectedArea, 2);
  ASSERT_EQ(copies.size(), 1u) << "deleting is a step of its own";
  EXPECT_EQ(copies[0].areaCount(), 3);
  m.mostra_area(0);
  e.elimina_area();  // nothing selected: nothing happens
  EXPECT_EQ(m.t.areaCount(), 2);
}

TEST_F(EditorTest, MaximumAreaOnlyOnAnEmptyPageAndAddPutsASmallSquareHere) {
  m.t.pageCount = 2;
  m.t.currentPage = 2;
  e.area_maxima();
  EXPECT_EQ(rects(), (std::vector<Rect>{{0, 0, 119, 119}}));
  EXPECT_EQ(copies.size(), 1u);
  e.area_maxima();
  EXPECT_EQ(m.t.areaCount(), 1);
  e.afegeix_area();
  EXPECT_EQ(rects().back(), (Rect{1, 1, 20, 20}));
  EXPECT_EQ(pages().back(), 2);
  EXPECT_EQ(m.t.selectedArea, 2);
  EXPECT_EQ(view.last.areaCounter, "2/2 àrees");
  ASSERT_EQ(copies.size(), 2u) << "adding is a step of its own";
  EXPECT_EQ(copies[1].areaCount(), 1);
}

TEST_F(EditorTest, AFullTableRefusesNewAreasWithAWarning) {
  std::vector<std::string> warnings;
  e.avisa = [&](const char* w) { warnings.push_back(w); };
  m.t.areas.resize(32767);
  e.afegeix_area();
  e.tria_eina(kEinaDibuix);
  drag(10, 10, 50, 50);
  EXPECT_EQ(m.t.areaCount(), 32767);
  EXPECT_EQ(warnings.size(), 2u);
}

}  // namespace
}  // namespace padix

namespace padix {
namespace {

// Direct editing of the selected area: a drag on it moves it, a drag on an edge or corner
// resizes it, the arrows nudge it; each is one undo point, and the grid is never left.
TEST_F(EditorTest, DragMovesOrResizesTheSelectedAreaAndArrowsNudgeIt) {
  add(20, 20, 40, 30);
  m.selecciona(1);
  struct Case {
    double px, py, qx, qy;
    Rect after;
  } cases[] = {
      {30, 25, 40, 35, {30, 30, 50, 40}},   // inside: moved
      {20, 25, 10, 25, {10, 20, 40, 30}},   // left edge
      {40, 30, 50, 35, {20, 20, 50, 35}},   // bottom-right corner
      {30, 20, 30, 60, {20, 29, 40, 30}},   // top edge stops a unit short of the bottom
      {30, 25, 200, 25, {99, 20, 119, 30}}, // moved as far as the grid goes
  };
  for (const Case& c : cases) {
    m.t.area(1).x0 = 20, m.t.area(1).y0 = 20, m.t.area(1).x1 = 40, m.t.area(1).y1 = 30;
    copies.clear();
    EXPECT_TRUE(e.prem(c.px, c.py));
    e.mou((c.px + c.qx) / 2, (c.py + c.qy) / 2);
    e.deixa_anar(c.qx, c.qy);
    EXPECT_EQ(rects(), (std::vector<Rect>{c.after})) << c.px << "," << c.py;
    ASSERT_FALSE(copies.empty());
    EXPECT_EQ(copies.front().area(1).x0, 20) << "the undo point holds the area as it was";
  }
  m.t.area(1).x0 = 20, m.t.area(1).y0 = 20, m.t.area(1).x1 = 40, m.t.area(1).y1 = 30;
  EXPECT_EQ(e.agafa_a(20, 25), kVoraEsquerra);
  EXPECT_EQ(e.agafa_a(40, 30), kVoraDreta | kVoraBaix);
  EXPECT_EQ(e.agafa_a(30, 25), kAgafaArea);
  EXPECT_EQ(e.agafa_a(80, 80), kAgafaRes);

  m.t.area(1).x0 = 20, m.t.area(1).y0 = 20, m.t.area(1).x1 = 40, m.t.area(1).y1 = 30;
  EXPECT_TRUE(e.desplaca(1, 0));
  EXPECT_TRUE(e.desplaca(0, -5));
  EXPECT_EQ(rects(), (std::vector<Rect>{{21, 15, 41, 25}}));
  EXPECT_TRUE(e.desplaca(-500, 0));
  EXPECT_EQ(rects(), (std::vector<Rect>{{0, 15, 20, 25}}));
  EXPECT_FALSE(e.desplaca(-1, 0)) << "already at the edge";
}

TEST_F(EditorTest, PasteAddsCopiesOnTheCurrentPageAndSelectsThem) {
  m.t.pageCount = 2;
  add(5, 5, 15, 15, 1, "hola");
  m.selecciona(1);
  const std::vector<AreaRecord> copied = e.arees_seleccionades();
  ASSERT_EQ(copied.size(), 1u);
  m.t.currentPage = 2;
  copies.clear();
  EXPECT_TRUE(e.enganxa(copied));
  EXPECT_EQ(pages(), (std::vector<i16>{1, 2}));
  EXPECT_EQ(m.t.area(2).text, "hola");
  EXPECT_EQ(m.t.selectedArea, 2);
  EXPECT_EQ(copies.size(), 1u);
  e.retalla();
  EXPECT_EQ(m.t.areaCount(), 1);
  EXPECT_FALSE(e.enganxa({}));
}

}  // namespace
}  // namespace padix
