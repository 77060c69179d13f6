// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The companion looks file: beside the template on every save, read back on every load, carried
// by save-as, the undo copy and the recovery copy; a damaged one is said so and left out.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/path_resolver.h"
#include "files/looks_file.h"
#include "files/pxw_format.h"
#include "files/recovery.h"
#include "files/template_paths.h"
#include "i18n/messages.h"
#include "unit/files/file_fixture.h"

namespace padix {
namespace {

namespace fs = std::filesystem;
using testing::read_all;
using testing::write_all;

AreaRecord area(i16 x0, i16 y0, i16 x1, i16 y1, i16 page, const std::string& text) {
  AreaRecord a;
  a.x0 = x0, a.y0 = y0, a.x1 = x1, a.y1 = y1, a.page = page, a.text = text;
  return a;
}

class LooksFile : public ::testing::Test {
 protected:
  void SetUp() override {
    set_language(kLanguageCatalan);
    fs::create_directories(school.path() / "picto");
    Template& t = f.model.t;
    t.fileName = school / "JOC.pxw";
    t.folder = school.str();
    t.pageCount = 2;
    t.formatVersion = 2;
    t.areas = {area(0, 0, 59, 59, 1, "gos "), area(60, 0, 119, 59, 1, "gat "), area(0, 0, 119, 119, 2, "casa ")};
    t.areas[0].look.picture = "picto/gos.png";
    t.areas[0].look.background = 0xffcc00;
    t.areas[1].look.label = "Gatet";
    t.areas[1].look.border = 0x0000ff;
    t.areas[1].look.place = LabelPlace::above;
    t.areas[2].look.place = LabelPlace::none;
    t.pagePictures = {"", "picto/casa.jpg"};
  }

  Template read_back(const std::string& path) {
    EXPECT_TRUE(FitxerLlegeix(f.ctx, path));
    return f.model.t;
  }

  testing::TempDir school;
  testing::FileFixture f;
};

TEST_F(LooksFile, SavedBesideTheTemplateAndReadBackWithIt) {
  const Template saved = f.model.t;
  ASSERT_FALSE(escriu_plantilla(saved, school / "JOC.pxw"));
  ASSERT_TRUE(fs::exists(school / "JOC.pxw.json"));
  // The template file holds only its own items: it is what a template without looks gives.
  Template plain = saved;
  for (AreaRecord& a : plain.areas) a.look = {};
  plain.pagePictures.clear();
  EXPECT_EQ(read_all(school / "JOC.pxw"), *plantilla_a_bytes(plain));

  const Template t = read_back(school / "JOC.pxw");
  ASSERT_EQ(t.areas.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(t.areas[i].look, saved.areas[i].look) << i;
  EXPECT_EQ(t.page_picture(2), "picto/casa.jpg");
  EXPECT_EQ(t.page_picture(1), t.coverPicture);
  EXPECT_TRUE(f.fp.dialogs.boxes.empty());
}

TEST_F(LooksFile, ATemplateWithoutLooksHasNoCompanionAndAStaleOneIsRemoved) {
  ASSERT_FALSE(escriu_plantilla(f.model.t, school / "JOC.pxw"));
  Template plain = f.model.t;
  for (AreaRecord& a : plain.areas) a.look = {};
  plain.pagePictures.clear();
  ASSERT_FALSE(escriu_plantilla(plain, school / "JOC.pxw"));
  EXPECT_FALSE(fs::exists(school / "JOC.pxw.json"));
  const Template t = read_back(school / "JOC.pxw");
  for (const AreaRecord& a : t.areas) EXPECT_TRUE(a.look.is_default());
}

TEST_F(LooksFile, ADamagedCompanionIsSaidSoAndTheTemplateOpensWithout) {
  ASSERT_FALSE(escriu_plantilla(f.model.t, school / "JOC.pxw"));
  for (const std::string& bad : std::vector<std::string>{"{\"format\": \"padix-looks\", \"version\": 1, \"areas\": [",
                                "[1, 2]",
                                "{\"format\": \"padix-looks\", \"version\": 99}",
                                "{\"format\": \"padix-looks\", \"version\": 1, \"areas\": "
                                "[{\"area\": 1, \"background\": \"groc\"}]}",
                                std::string(100, '[')}) {
    write_all(school / "JOC.pxw.json", bad);
    f.fp.dialogs.boxes.clear();
    const Template t = read_back(school / "JOC.pxw");
    EXPECT_EQ(t.areas.size(), 3u) << bad;
    for (const AreaRecord& a : t.areas) EXPECT_TRUE(a.look.is_default()) << bad;
    EXPECT_TRUE(t.pagePictures.empty()) << bad;
    ASSERT_EQ(f.fp.dialogs.boxes.size(), 1u) << bad;
    EXPECT_NE(f.fp.dialogs.boxes[0].text.find("JOC.pxw.json"), std::string::npos);
    EXPECT_EQ(read_all(school / "JOC.pxw.json.bak"), bad) << "kept before a save replaces it";
  }
}

TEST_F(LooksFile, ALookFollowsItsAreaWhenAnotherProgramReorderedTheTable) {
  ASSERT_FALSE(escriu_plantilla(f.model.t, school / "JOC.pxw"));
  // Another program dropped the first area and kept the rest in the file.
  Template edited = f.model.t;
  edited.areas.erase(edited.areas.begin());
  write_all(school / "JOC.pxw", *plantilla_a_bytes(edited));
  const Template t = read_back(school / "JOC.pxw");
  ASSERT_EQ(t.areas.size(), 2u);
  EXPECT_EQ(t.areas[0].look.label, "Gatet");
  EXPECT_EQ(t.areas[1].look.place, LabelPlace::none);
}

TEST_F(LooksFile, SaveAsIntoAnotherFolderKeepsThePicturesFound) {
  write_all(school / "picto/gos.png", "x");
  write_all(school / "picto/casa.jpg", "x");
  fs::create_directories(school.path() / "altres");
  f.fp.dialogs.file_answers.push_back(school / "altres/NOU.PXW");
  ASSERT_TRUE(desa_com(f.ctx));
  const Template t = read_back(school / "altres/NOU.pxw");
  EXPECT_EQ(fs::path(fitxer_local(f.fp.paths, t.folder, t.areas[0].look.picture)), school.path() / "picto/gos.png");
  EXPECT_EQ(fs::path(fitxer_local(f.fp.paths, t.folder, t.page_picture(2))), school.path() / "picto/casa.jpg");
}

TEST_F(LooksFile, TheUndoAndRecoveryCopiesKeepTheLooks) {
  const Template before = f.model.t;
  copia_seguretat(f.ctx, 1);
  for (AreaRecord& a : f.model.t.areas) a.look = {};
  f.model.t.pagePictures.clear();
  desfer(f.ctx);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(f.model.t.areas[i].look, before.areas[i].look) << i;
  EXPECT_EQ(f.model.t.pagePictures, before.pagePictures);

  f.model.t = before;
  ASSERT_TRUE(desa_recuperacio(f.ctx));
  f.model.nova_plantilla();
  f.fp.dialogs.answers.push_back(platform::MessageResult::Yes);
  ASSERT_TRUE(ofereix_recuperacio(f.ctx));
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(f.model.t.areas[i].look, before.areas[i].look) << i;
  EXPECT_FALSE(fs::exists(f.padix / "recuperacio.pxw.json"));
}

TEST_F(LooksFile, AnMsDosTemplateTakesTheLooksBesideIt) {
  fs::copy_file(std::string(PADIX_FIXTURES) + "/pxd/two_pages.pxd", school / "DOS.PXD");
  Template t = read_back(school / "DOS.PXD");
  ASSERT_FALSE(t.areas.empty());
  t.areas[0].look.background = 0x123456;
  testing::write_all(school / "DOS.PXD.json", aspecte_a_bytes(t));
  const Template again = read_back(school / "DOS.PXD");
  EXPECT_EQ(again.areas[0].look.background, 0x123456u);
  EXPECT_TRUE(f.fp.dialogs.boxes.empty());
}

TEST(Colours, TheFormsBoardsUse) {
  struct Case {
    const char* text;
    std::optional<Rgb> rgb;
  } cases[] = {{"#ff8000", 0xff8000}, {"rgb(255, 128, 0)", 0xff8000}, {"rgba(0,0,255,0.5)", 0x0000ff},
               {" rgb( 1 , 2 , 3 ) ", 0x010203}, {"rgb(256, 0, 0)", std::nullopt},
               {"rgb(1, 2)", std::nullopt}, {"rgb(1, 2, 3, 4)", std::nullopt}, {"#ff80", std::nullopt},
               {"#gg0000", std::nullopt}, {"red", std::nullopt}, {"rgba(1,2,3)", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(text_a_color(c.text), c.rgb) << c.text;
  EXPECT_EQ(color_a_text(0x0a0b0c), "#0a0b0c");
}

}  // namespace
}  // namespace padix
