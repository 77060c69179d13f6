// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// MS-DOS templates: the key table, the ten conversion rules and the 144-position page blocks.
#include <gtest/gtest.h>

#include "files/pxd_import.h"
#include "i18n/messages.h"
#include "unit/files/file_fixture.h"

namespace padix {
namespace {

using testing::FileFixture;

std::string fixture(const std::string& name) { return std::string(PADIX_FIXTURES) + "/" + name; }

TEST(TeclaDos, KeyCodesOfTheRules) {
  omple_taula_dos();
  struct Case {
    int c, s;
    const char* text;
  };
  const Case cases[] = {
      {13, 28, "{ENTER}"},   {8, 14, "{BS}"},       {9, 15, "{TAB}"},   {27, 1, "{ESC}"},
      {0, 59, "{F1}"},       {65, 30, "A"},         {1, 30, "^A"},      {0, 150, ""},
      {124, 1, "{|Pagina "}, {13, 224, "{ENTER}"},  {127, 14, "^{BK}"}, {10, 28, "^{ENTER}"},
      {224, 73, "{PGDN}"},   {224, 81, "{PGUP}"},   {0, 75, "{RIGHT}"}, {0, 77, "{LEFT}"},
      {0, 115, "^{RIGHT}"},  {0, 116, "^{LEFT}"},   {0, 118, "^{PGUP}"}, {0, 132, "^{PGDN}"},
      {0, 3, "%L"},          {0, 38, "-"},          {0, 135, "{F11}"},  {0, 140, ""},
      {224, 140, ""},        {224, 173, "-"},       {5, 18, "^"},       {92, 43, "\\"},
      {94, 7, "^"},          {164, 0, "ñ"},         {165, 0, "Ñ"},      {157, 0, "L·l"},
      {173, 0, "¡"},         {168, 0, "¿"},         {169, 0, ""},       {29, 27, "^]}"},
      {0, 0, ""},            {0, 16, "%Q"},         {0, 50, "%M"},      {0, 131, "%="},
      {0, 104, "%{F1}"},     {0, 139, "%{F11}"},    {224, 255, ""},     {255, 255, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tecla_dos(static_cast<std::uint8_t>(c.c), static_cast<std::uint8_t>(c.s)), c.text)
        << c.c << "," << c.s;
}

TEST(TeclaDos, CharacterColumnCoversItsRanges) {
  for (int i = 43; i <= 122; ++i) EXPECT_EQ(taula_dos_caracter(i), std::string(1, char(i)));
  for (int i : {0, 28, 33, 42, 123, 126, 169, 172, 174, 256}) EXPECT_EQ(taula_dos_caracter(i), "");
  EXPECT_EQ(taula_dos_caracter(128), "Ç");
  EXPECT_EQ(taula_dos_caracter(155), "Ú");
  EXPECT_EQ(taula_dos_caracter(156), "ú");
  EXPECT_EQ(taula_dos_estesa(140), "");
  EXPECT_EQ(taula_dos_estesa(141), "-");
  EXPECT_EQ(taula_dos_estesa(168), "-");
}

TEST(PxdImport, TwoPagesShareThe144Positions) {
  FileFixture f;
  FitxerLlegeix(f.ctx, fixture("pxd/two_pages.pxd"));
  EXPECT_TRUE(f.fp.dialogs.boxes.empty());
  const Template& t = f.model.t;
  EXPECT_EQ(t.pageCount, 2);
  EXPECT_EQ(t.formatVersion, 1);
  ASSERT_EQ(t.areaCount(), 143) << "the all-zero cell is not an area";
  // Cells 1..9 are areas 1..9; cell 10 is empty; cell 11 (area 10) stays on page 1.
  EXPECT_EQ(t.area(9).page, 1);
  EXPECT_EQ(t.area(10).page, 1);
  EXPECT_EQ(t.area(10).x0, 12);
  // Cell 72 is area 71 on page 1, cell 73 is area 72 on page 2.
  EXPECT_EQ(t.area(71).page, 1);
  EXPECT_EQ(t.area(72).page, 2);
  EXPECT_EQ(t.area(143).page, 2);
  EXPECT_EQ(t.area(1).text, "{|Pagina 2}");
  EXPECT_EQ(t.area(2).text, "{ENTER}{BS}{TAB}{ESC}{F1}A^A");
  EXPECT_FALSE(t.modified);
  EXPECT_TRUE(f.window.clip_controls) << "an MS-DOS import shows the clip-file controls";
}

TEST(PxdImport, PageCountsWithNoRoomImportNothing) {
  for (const char* name : {"pxd/zero_pages.pxd", "pxd/too_many_pages.pxd"}) {
    FileFixture f;
    set_language("CATALA");
    FitxerLlegeix(f.ctx, fixture(name));
    ASSERT_EQ(f.box_texts().size(), 1u) << name;
    EXPECT_NE(f.box_texts()[0].find("entre 1 i 144"), std::string::npos) << f.box_texts()[0];
    EXPECT_EQ(f.model.t.areaCount(), 0);
    EXPECT_EQ(f.model.t.pageCount, 1);
    EXPECT_EQ(f.model.t.fileName, kUntitled);
  }
}

TEST(PxdImport, RecordCutShortStopsWithMessage3) {
  FileFixture f;
  const std::string path = fixture("pxd/cut_short.pxd");
  FitxerLlegeix(f.ctx, path);
  ASSERT_EQ(f.box_texts().size(), 1u);
  EXPECT_EQ(f.box_texts()[0].rfind(missatge(Msg::ReadError) + path + " 62 ", 0), 0u);
  ASSERT_EQ(f.model.t.areaCount(), 2);
  EXPECT_EQ(f.model.t.area(2).text, "B");
}

TEST(PxdImport, WithoutHeaderEverythingIsPageOneAndPagesBeyondAreKept) {
  std::string bytes;
  for (int k = 0; k < 150; ++k) {
    std::string rec(kPxdRecord, '\0');
    rec[0] = 1;
    bytes += rec;
  }
  FileFixture f;
  ASSERT_EQ(importa_pxd(f.model, bytes).status, ReadOutcome::Status::ok);
  ASSERT_EQ(f.model.t.areaCount(), 150);
  EXPECT_EQ(f.model.t.area(144).page, 1);
  EXPECT_EQ(f.model.t.area(145).page, 2);
}

}  // namespace
}  // namespace padix
