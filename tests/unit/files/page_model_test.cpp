// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Page models: the file name rules, the reader on fixtures, saving a page and bringing it back
// into another page or a new one, and damaged files that must change nothing.
#include "files/page_model.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "i18n/messages.h"
#include "unit/files/file_fixture.h"

namespace padix {
namespace {

namespace fs = std::filesystem;
using testing::read_all;
using testing::write_all;

std::string fixture(const std::string& name) {
  return read_all(std::string(PADIX_FIXTURES) + "/pxp/" + name);
}

TEST(PageModelName, TypedNamesBecomePlainFileNamesOfTheFolder) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"MODEL", "MODEL.PXP"},       {"MODEL.TXT", "MODEL.PXP"}, {"A.B.C", "A.PXP"},
      {"model.pxp", "model.PXP"},   {"MODEL.PXP", "MODEL.PXP"}, {"  joc  ", "joc.PXP"},
      {"Pàgina 2", "Pàgina 2.PXP"}, {".x", std::nullopt},       {".PXP", std::nullopt},
      {"/tmp/x", std::nullopt},     {"..\\x", std::nullopt},    {"a/../../b", std::nullopt},
      {"c:x", std::nullopt},        {"a\nb", std::nullopt},     {"", std::nullopt},
      {"   ", std::nullopt}};
  for (const auto& [typed, expected] : cases) EXPECT_EQ(nom_fitxer_model(typed), expected) << typed;
}

TEST(PageModelReader, ReadsAreasAndIgnoresBlankLinesAtTheEnd) {
  int code = 0;
  const auto areas = llegeix_model(fixture("two_areas_blank_end.pxp"), &code);
  ASSERT_TRUE(areas) << code;
  ASSERT_EQ(areas->size(), 2u);
  const AreaRecord& a = (*areas)[0];
  EXPECT_EQ((std::vector<i16>{a.x0, a.y0, a.x1, a.y1, a.clipKind, a.repeat}),
            (std::vector<i16>{10, 20, 50, 60, 0, 1}));
  EXPECT_EQ(a.text, "hola \"món\"");
  const AreaRecord& b = (*areas)[1];
  EXPECT_EQ(b.clipKind, 1);
  EXPECT_EQ(b.clipFile, "DIBUIX.BMP");
  EXPECT_EQ(b.text, "dues\r\nlíneas");
  EXPECT_TRUE(b.auxPath.empty());
}

TEST(PageModelReader, DamagedFilesAreRefusedWhole) {
  const std::pair<const char*, int> cases[] = {
      {"cut_in_text.pxp", 62}, {"cut_in_block.pxp", 62}, {"overflow.pxp", 6}};
  for (const auto& [name, expected] : cases) {
    int code = 0;
    EXPECT_FALSE(llegeix_model(fixture(name), &code)) << name;
    EXPECT_EQ(code, expected) << name;
  }
  const auto out = llegeix_model(fixture("out_of_grid.pxp"));
  ASSERT_TRUE(out);
  EXPECT_EQ((*out)[0].x0, 0);
  EXPECT_EQ((*out)[0].x1, 119);
  EXPECT_TRUE(llegeix_model("")->empty());
  EXPECT_TRUE(llegeix_model("\r\n\r\n")->empty());
}

struct PageModels : ::testing::Test {
  testing::FileFixture f;
  Editor editor{f.model, f.fp.beep};
  int copies = 0;
  PageModels() {
    set_language(kLanguageCatalan);
    editor.copia_seguretat = [this] { ++copies; };
    Template& t = f.model.t;
    t.pageCount = 2;
    auto add = [&](i16 x0, i16 page, std::string text, std::string clip = {}) {
      AreaRecord a;
      a.x0 = x0, a.y0 = 5, a.x1 = static_cast<i16>(x0 + 10), a.y1 = 15;
      a.page = page;
      a.text = std::move(text);
      a.clipFile = std::move(clip);
      a.auxPath = "AUX.TXT";
      t.areas.push_back(a);
    };
    add(0, 1, "u");
    add(20, 2, "dos", "A.TXT");
    add(40, 2, "tres");
    add(60, 2, "quatre");
  }
  void accept(UsModel us, const std::string& name, int mode = 2, bool ball = false) {
    accepta_model(f.ctx, editor, {us, name, mode, ball});
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const AreaRecord& a : f.model.t.areas) out.push_back(a.text + "@" + std::to_string(a.page));
    return out;
  }
};

TEST_F(PageModels, SavedPagePastedIntoAnotherPage) {
  f.model.t.currentPage = 2;
  f.model.t.modified = false;
  accept(UsModel::desar, "tres");
  EXPECT_TRUE(fs::exists(f.padix / "tres.PXP"));
  EXPECT_FALSE(f.model.t.modified) << "saving a model does not change the template";
  EXPECT_EQ(copies, 0);

  f.model.t.currentPage = 1;
  accept(UsModel::enganxar, "TRES.pxp");  // found whatever the case on disk
  EXPECT_EQ(texts(), (std::vector<std::string>{"u@1", "dos@2", "tres@2", "quatre@2", "dos@1",
                                               "tres@1", "quatre@1"}));
  EXPECT_EQ(f.model.t.area(5).clipFile, "A.TXT");
  EXPECT_EQ(f.model.t.area(5).x0, 20);
  EXPECT_TRUE(f.model.t.area(5).auxPath.empty());
  EXPECT_TRUE(f.model.t.modified);
  EXPECT_EQ(copies, 1);
  EXPECT_EQ(f.model.t.selectedArea, 1) << "the first area of the page shown";
  EXPECT_TRUE(f.fp.dialogs.boxes.empty());
}

TEST_F(PageModels, InsertingAModelAddsAPageAndAnEmptyPageNeedsNoFile) {
  f.model.t.currentPage = 2;
  accept(UsModel::desar, "M");
  f.model.t.currentPage = 1;
  accept(UsModel::obrir, "M", 2);
  EXPECT_EQ(f.model.t.pageCount, 3);
  EXPECT_EQ(f.model.t.currentPage, 2);
  EXPECT_EQ(texts(), (std::vector<std::string>{"u@1", "dos@3", "tres@3", "quatre@3", "dos@2",
                                               "tres@2", "quatre@2"}));
  EXPECT_EQ(f.model.t.selectedArea, 5);

  accept(UsModel::obrir, kPaginaNova, 1, true);  // a dance pad's page before page 2
  EXPECT_EQ(f.model.t.pageCount, 4);
  EXPECT_EQ(f.model.t.currentPage, 2);
  EXPECT_EQ(f.model.t.areaCount(), 15);
  EXPECT_EQ(copies, 2);
}

TEST_F(PageModels, SpanishNewPageCaptionAlsoMeansAnEmptyPage) {
  set_language(kLanguageSpanish);
  accept(UsModel::obrir, tradueix(kPaginaNova));
  set_language(kLanguageCatalan);
  EXPECT_EQ(f.model.t.pageCount, 3);
  EXPECT_TRUE(f.fp.dialogs.boxes.empty());
}

TEST_F(PageModels, MissingDamagedOrBadlyNamedModelsChangeNothing) {
  write_all(f.padix / "TALLAT.PXP", fixture("cut_in_block.pxp"));
  const Template before = f.model.t;
  accept(UsModel::obrir, "NOHIES");
  accept(UsModel::enganxar, "TALLAT");
  accept(UsModel::obrir, "TALLAT");
  accept(UsModel::desar, "/tmp/fora");
  accept(UsModel::desar, ".amagat");
  EXPECT_EQ(f.model.t.areas, before.areas);
  EXPECT_EQ(f.model.t.pageCount, before.pageCount);
  EXPECT_EQ(copies, 0);
  ASSERT_EQ(f.box_texts().size(), 5u);
  EXPECT_NE(f.box_texts()[0].find("NOHIES.PXP"), std::string::npos);
  EXPECT_NE(f.box_texts()[1].find("La plantilla no ha canviat"), std::string::npos);
  EXPECT_FALSE(fs::exists("/tmp/fora.PXP"));
  EXPECT_FALSE(fs::exists(f.padix / ".PXP"));
}

TEST_F(PageModels, SavingIntoAFolderWithoutWritePermissionSaysSo) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders: Unprivileged.SavingWithoutWritePermission runs this as an ordinary user";
  write_all(f.padix / "VELL.PXP", "");
  chmod(f.padix.str().c_str(), 0500);
  accept(UsModel::desar, "VELL");
  chmod(f.padix.str().c_str(), 0700);
  ASSERT_EQ(f.box_texts().size(), 1u);
  EXPECT_NE(f.box_texts()[0].find("VELL.PXP"), std::string::npos);
  EXPECT_EQ(read_all(f.padix / "VELL.PXP"), "") << "the old model is untouched";
}

TEST_F(PageModels, ListingFindsModelsInAnyCase) {
  for (const char* name : {"b.pxp", "A.PXP", "c.Pxp", "d.txt", ".e.pxp"}) write_all(f.padix / name, "");
  fs::create_directory(f.padix / "dir.pxp");
  EXPECT_EQ(llista_models(f.padix.str()), (std::vector<std::string>{"A.PXP", "b.pxp", "c.Pxp"}));
}


TEST_F(PageModels, ALooksFileTravelsWithTheModelAndADamagedOneIsLeftOut) {
  f.model.t.folder = f.padix.str();
  f.model.t.currentPage = 2;
  f.model.t.area(3).look.background = 0x00ff00;
  f.model.t.area(3).look.picture = "gat.png";
  accept(UsModel::desar, "colors");
  ASSERT_TRUE(fs::exists(f.padix / "colors.PXP.json"));
  f.model.t.currentPage = 1;
  accept(UsModel::enganxar, "colors");
  ASSERT_EQ(f.model.t.areaCount(), 7);
  EXPECT_TRUE(f.model.t.area(5).look.is_default());
  EXPECT_EQ(f.model.t.area(6).look.background, 0x00ff00u);
  // By full name: the model may be pasted into a template of another folder.
  EXPECT_EQ(f.model.t.area(6).look.picture, f.padix / "gat.png");
  EXPECT_TRUE(f.fp.dialogs.boxes.empty());

  testing::write_all(f.padix / "colors.PXP.json", "{ no");
  accept(UsModel::enganxar, "colors");
  EXPECT_EQ(f.model.t.areaCount(), 10) << "the areas still come";
  EXPECT_TRUE(f.model.t.area(9).look.is_default());
  ASSERT_EQ(f.fp.dialogs.boxes.size(), 1u);
  EXPECT_NE(f.fp.dialogs.boxes[0].text.find("colors.PXP.json"), std::string::npos);
}

}  // namespace
}  // namespace padix
