// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The recovery copy in a real Padix folder: written, offered, taken back or thrown away.
#include <gtest/gtest.h>

#include <filesystem>

#include "files/recovery.h"
#include "i18n/messages.h"
#include "unit/files/file_fixture.h"

namespace padix {
namespace {

namespace fs = std::filesystem;
using platform::MessageResult;

class Recovery : public ::testing::Test {
 protected:
  void SetUp() override {
    set_language(kLanguageCatalan);
    fs::create_directories(school.path() / "fotos");
    Template& t = f.model.t;
    t.fileName = (school.path() / "JOC.pxw").string();
    t.folder = school.str();
    t.coverPicture = "fotos/GAT.BMP";
    AreaRecord a;
    a.x0 = 1, a.y0 = 2, a.x1 = 30, a.y1 = 40, a.page = 1, a.text = "hola{|Sona fotos/BIP.WAV}";
    t.areas = {a};
    t.modified = true;
    ASSERT_TRUE(desa_recuperacio(f.ctx));
    f.model.nova_plantilla();
  }

  testing::TempDir school;
  testing::FileFixture f;
};

TEST_F(Recovery, YesBringsTheWorkBackUnderItsOwnNameStillToBeSaved) {
  ASSERT_TRUE(hi_ha_recuperacio(f.padix.str()));
  f.fp.dialogs.answers.push_back(MessageResult::Yes);
  ASSERT_TRUE(ofereix_recuperacio(f.ctx));
  // The question first; the missing cover picture is reported after it.
  ASSERT_FALSE(f.fp.dialogs.boxes.empty());
  EXPECT_NE(f.fp.dialogs.boxes[0].text.find("JOC.pxw"), std::string::npos) << f.fp.dialogs.boxes[0].text;
  EXPECT_EQ(f.fp.dialogs.boxes[0].buttons, platform::MessageButtons::YesNo);
  const Template& t = f.model.t;
  EXPECT_EQ(t.fileName, (school.path() / "JOC.pxw").string());
  EXPECT_EQ(t.folder, school.str());
  EXPECT_EQ(t.coverPicture, "fotos/GAT.BMP");
  ASSERT_EQ(t.areas.size(), 1u);
  EXPECT_EQ(t.areas[0].text, "hola{|Sona fotos/BIP.WAV}");
  EXPECT_TRUE(t.modified);
  EXPECT_EQ(t.selectedArea, 1);
  EXPECT_EQ(f.window.titles.back(), "Padix - JOC.pxw");
  EXPECT_FALSE(hi_ha_recuperacio(f.padix.str()));
}

TEST_F(Recovery, NoThrowsItAwayAndNoAnswerKeepsItForTheNextStart) {
  f.fp.dialogs.answers.push_back(MessageResult::Cancel);  // the program ended while it asked
  EXPECT_FALSE(ofereix_recuperacio(f.ctx));
  EXPECT_TRUE(hi_ha_recuperacio(f.padix.str()));
  EXPECT_TRUE(f.model.t.areas.empty());

  set_language(kLanguageSpanish);
  f.fp.dialogs.answers.push_back(MessageResult::No);
  EXPECT_FALSE(ofereix_recuperacio(f.ctx));
  EXPECT_NE(f.fp.dialogs.boxes.back().text.find("¿Quiere recuperarla?"), std::string::npos);
  EXPECT_FALSE(hi_ha_recuperacio(f.padix.str()));
  EXPECT_TRUE(f.model.t.areas.empty());
  f.fp.dialogs.boxes.clear();
  EXPECT_FALSE(ofereix_recuperacio(f.ctx));
  EXPECT_TRUE(f.fp.dialogs.boxes.empty()) << "asked without a copy";
}

}  // namespace
}  // namespace padix
