// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The overlay sheet bitmaps: what is drawn, how it is written, the file name rules, and a save
// that fails.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "files/overlay_sheet.h"
#include "i18n/messages.h"
#include "unit/files/file_fixture.h"

namespace padix {
namespace {

using testing::FileFixture;
using testing::read_all;
using testing::write_all;
namespace fs = std::filesystem;

AreaRecord area(i16 x0, i16 y0, i16 x1, i16 y1, i16 page = 1) {
  AreaRecord a;
  a.x0 = x0, a.y0 = y0, a.x1 = x1, a.y1 = y1, a.page = page;
  return a;
}

// Ink pixels of one row, as a string of '#' and '.'.
std::string row(const SheetRaster& r, int y, int from, int to) {
  std::string s;
  for (int x = from; x <= to; ++x) s += r.at(x, y) ? '#' : '.';
  return s;
}

int ink_count(const SheetRaster& r) {
  int n = 0;
  for (auto v : r.ink) n += v;
  return n;
}

TEST(OverlaySheet, EmptyPageHasOnlyTheDoubleFrameWithTheOuterEdgeOnTheLastPixel) {
  Template t;
  const SheetRaster r = dibuixa_lamina(t, 1, kSheetPixels);
  ASSERT_EQ(r.width, 1200);
  ASSERT_EQ(r.height, 1200);
  // Across row 600: the outer edge at 0 and 1199, the inner frame at 10 and 1190.
  EXPECT_EQ(row(r, 600, 0, 11), "#.........#.");
  EXPECT_EQ(row(r, 600, 1189, 1199), ".#........#");
  EXPECT_TRUE(r.at(600, 0) && r.at(600, 1199) && r.at(600, 10) && r.at(600, 1190));
  // Two squares of one-pixel lines, nothing else.
  EXPECT_EQ(ink_count(r), 4 * 1199 + 4 * 1180);
}

TEST(OverlaySheet, TwoAdjacentAreasOfThePageAreOutlinedAndOtherPagesLeftOut) {
  Template t;
  t.areas = {area(0, 0, 59, 119), area(60, 0, 119, 119), area(30, 30, 50, 50, 2)};
  const SheetRaster big = dibuixa_lamina(t, 1, kSheetPixels);
  EXPECT_EQ(row(big, 300, 588, 602), "..#.........#..");  // 59 and 60 units: pixels 590, 600
  EXPECT_FALSE(big.at(400, 300));                        // the page-2 area's left edge
  // One pixel per unit: the outlines fall on whole rows and columns.
  const SheetRaster mini = dibuixa_lamina(t, 1, kMiniSheetPixels);
  ASSERT_EQ(mini.width, 120);
  EXPECT_EQ(row(mini, 40, 0, 119), "##" + std::string(57, '.') + "##" + std::string(58, '.') + "#");
  EXPECT_EQ(row(mini, 119, 0, 119), std::string(120, '#'));
  EXPECT_FALSE(mini.at(30, 40));
  // Corners stored the other way round draw the same outline.
  Template reversed;
  reversed.areas = {area(59, 119, 0, 0), area(119, 0, 60, 119)};
  EXPECT_EQ(dibuixa_lamina(reversed, 1, kMiniSheetPixels).ink, mini.ink);
}

TEST(OverlaySheet, BitmapIsAOneBitWindowsBitmapWithRowsBottomUp) {
  Template t;
  t.areas = {area(10, 20, 30, 40)};
  const SheetRaster r = dibuixa_lamina(t, 1, kMiniSheetPixels);
  const std::string b = bmp_bytes(r);
  auto u32 = [&](std::size_t at) {
    return static_cast<unsigned>(static_cast<unsigned char>(b[at])) |
           static_cast<unsigned>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<unsigned>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<unsigned>(static_cast<unsigned char>(b[at + 3])) << 24;
  };
  ASSERT_EQ(b.substr(0, 2), "BM");
  EXPECT_EQ(u32(2), b.size());
  EXPECT_EQ(u32(18), 120u);
  EXPECT_EQ(u32(22), 120u);
  EXPECT_EQ(static_cast<int>(b[28]), 1);  // bits per pixel
  const std::size_t offset = u32(10);
  const std::size_t stride = 16;  // 120 bits rounded up to 4 bytes
  EXPECT_EQ(b.size(), offset + stride * 120);
  auto bit = [&](int x, int y) {
    const unsigned char byte = static_cast<unsigned char>(b[offset + (119 - y) * stride + x / 8]);
    return (byte >> (7 - x % 8)) & 1;
  };
  for (int y : {0, 20, 33, 40, 119})
    for (int x : {0, 1, 9, 10, 20, 30, 31, 119}) EXPECT_EQ(bit(x, y), r.at(x, y) ? 1 : 0) << x << "," << y;
}

TEST(OverlaySheet, NameRules) {
  EXPECT_EQ(nom_lamina("/tmp/Fulls/hoja"), "/TMP/FULLS/HOJA.BMP");
  EXPECT_EQ(nom_lamina("/tmp/hoja.bmp"), "/TMP/HOJA.BMP");
  EXPECT_EQ(nom_lamina("/tmp/hoja.bmp.txt"), "/TMP/HOJA.BMP.TXT.BMP");
  EXPECT_EQ(nom_lamina(""), "");
}

struct CountingWindow : SheetWindow {
  void set_busy(bool on) override { depth += on ? 1 : -1, ++calls; }
  int depth = 0;
  int calls = 0;
};

TEST(OverlaySheet, SaveReplacesTheFileAsItIsWrittenOnDiskAndAsksInTheTemplateFolder) {
  FileFixture f;
  f.model.t.folder = f.padix.str();
  f.model.t.areas = {area(0, 0, 59, 119)};
  write_all(f.padix / "hoja.bmp", "old");
  f.fp.dialogs.file_answers.push_back(f.padix / "hoja");
  CountingWindow w;
  const auto written = desa_lamina(f.ctx, w, true);
  ASSERT_TRUE(written);
  EXPECT_EQ(*written, f.padix / "hoja.bmp");
  EXPECT_EQ(read_all(*written), bmp_bytes(dibuixa_lamina(f.model.t, 1, kMiniSheetPixels)));
  EXPECT_FALSE(fs::exists(f.padix / "HOJA.BMP"));
  ASSERT_EQ(f.fp.dialogs.file_requests.size(), 1u);
  EXPECT_EQ(f.fp.dialogs.file_requests[0].title, "Enregistrar làmina de la pàgina actual");
  EXPECT_EQ(f.fp.dialogs.file_requests[0].filter, "Làmines de tauleta  (*.BMP)|*.BMP");
  EXPECT_EQ(f.fp.dialogs.file_requests[0].initial_folder, f.padix.str());
  EXPECT_EQ(w.depth, 0);
  EXPECT_TRUE(f.box_texts().empty());
  EXPECT_FALSE(f.model.t.modified);

  // A new name is written as chosen, in upper case.
  f.fp.dialogs.file_answers.push_back(f.padix / "Full2.bmp");
  EXPECT_EQ(desa_lamina(f.ctx, w, false), f.padix / "FULL2.BMP");
  EXPECT_EQ(read_all(f.padix / "FULL2.BMP").size(), 62u + 152u * 1200u);
}

TEST(OverlaySheet, CancelWritesNothingAndAFailedSaveSaysWhyAndRestoresThePointer) {
  FileFixture f;
  CountingWindow w;
  f.fp.dialogs.file_answers.push_back(std::nullopt);
  EXPECT_FALSE(desa_lamina(f.ctx, w, false));
  EXPECT_EQ(w.calls, 0);
  EXPECT_TRUE(f.box_texts().empty());

  // The folder is a file: nothing can be written inside it.
  write_all(f.padix / "notafolder", "x");
  f.fp.dialogs.file_answers.push_back(f.padix / "notafolder/full");
  EXPECT_FALSE(desa_lamina(f.ctx, w, false));
  EXPECT_EQ(w.depth, 0);
  EXPECT_EQ(w.calls, 2);
  ASSERT_EQ(f.box_texts().size(), 1u);
  EXPECT_NE(f.box_texts()[0].find("No s'ha pogut desar la làmina"), std::string::npos);
  EXPECT_NE(f.box_texts()[0].find("la carpeta no existeix"), std::string::npos);
  EXPECT_EQ(read_all(f.padix / "notafolder"), "x");

  if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder: Unprivileged.SavingWithoutWritePermission runs this as an ordinary user";
  fs::create_directories(f.padix / "ro");
  fs::permissions(f.padix / "ro", fs::perms::owner_read | fs::perms::owner_exec);
  set_language(kLanguageSpanish);
  f.fp.dialogs.file_answers.push_back(f.padix / "ro/full");
  EXPECT_FALSE(desa_lamina(f.ctx, w, false));
  set_language(kLanguageCatalan);
  EXPECT_NE(f.box_texts().back().find("no tiene permiso"), std::string::npos);
  EXPECT_EQ(w.depth, 0);
}

TEST(OverlaySheet, PrintPagesAndPaper) {
  Template t;
  t.pageCount = 3;
  t.currentPage = 2;
  EXPECT_EQ(pagines_a_imprimir(t, false), std::vector<i16>{2});
  EXPECT_EQ(pagines_a_imprimir(t, true), (std::vector<i16>{1, 2, 3}));
  // The largest page count there is ends at its last page.
  t.pageCount = 32767;
  const auto all = pagines_a_imprimir(t, true);
  ASSERT_EQ(all.size(), 32767u);
  EXPECT_EQ(all.back(), 32767);
  t.pageCount = 3;
  t.areas = {area(100, 30, 20, 90, 2), area(0, 0, 5, 5, 1)};
  const auto o = contorns_pagina(t, 2);
  ASSERT_EQ(o.size(), 1u);
  EXPECT_EQ(o[0].x0, 20);
  EXPECT_EQ(o[0].x1, 100);
  EXPECT_EQ(paper_by_name("a3")->height_mm, 420);
  EXPECT_EQ(paper_by_name("A4")->width_mm, 210);
  EXPECT_FALSE(paper_by_name("Letter"));
  const SheetRect r{10, 10, 190, 277};
  EXPECT_DOUBLE_EQ(r.x(0), 10);
  EXPECT_DOUBLE_EQ(r.x(120), 200);
  EXPECT_DOUBLE_EQ(r.y(60), 10 + 277 / 2.0);
}

TEST(OverlaySheet, TemplateReadForPrintingKeepsItsFolderAndReportsAMissingFile) {
  const PathResolver paths;
  FileFixture f;
  Template t;
  t.pageCount = 2;
  t.coverPicture = "cover.bmp";
  t.areas = {area(1, 2, 3, 4, 2)};
  fs::create_directories(f.padix / "sub");
  ASSERT_FALSE(escriu_plantilla(t, f.padix / "sub/Joc.pxw"));
  Template read;
  ASSERT_FALSE(llegeix_per_imprimir(paths, f.padix / "sub/JOC.PXW", read));
  EXPECT_EQ(read.pageCount, 2);
  EXPECT_EQ(read.areas.size(), 1u);
  EXPECT_EQ(fitxer_caratula(paths, read), f.padix / "sub/cover.bmp");
  const auto missing = llegeix_per_imprimir(paths, f.padix / "none.pxw", read);
  ASSERT_TRUE(missing);
  EXPECT_NE(missing->find("53"), std::string::npos);
  EXPECT_TRUE(llegeix_per_imprimir(paths, f.padix / "sub/cover.bmp", read));
}

}  // namespace
}  // namespace padix
