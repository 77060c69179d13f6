// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The one-level undo: the copy in the Padix folder, restored with its names found against the
// template's own folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "files/template_paths.h"
#include "unit/files/file_fixture.h"

namespace padix {
namespace {

namespace fs = std::filesystem;
using testing::write_all;

struct Undo : ::testing::Test {
  void SetUp() override {
    write_all(plant / "FONS.BMP", "BM");
    Template& t = f.model.t;
    t.folder = plant.str();
    t.fileName = plant / "JOC.PXW";
    t.coverPicture = "FONS.BMP";
    t.pageCount = 2;
    AreaRecord a;
    a.text = "primera";
    a.page = 2;
    t.areas.push_back(a);
  }
  testing::FileFixture f;
  testing::TempDir plant;
};

TEST_F(Undo, RestoresTheStateBeforeTheLastEdit) {
  copia_seguretat(f.ctx, 0);
  EXPECT_TRUE(fs::exists(f.padix / kUndoCopy));
  f.model.t.areas[0].text = "canviada";
  f.model.t.areas.push_back(AreaRecord{});
  f.model.t.selectedArea = 2;

  desfer(f.ctx);
  const Template& t = f.model.t;
  ASSERT_EQ(t.areaCount(), 1);
  EXPECT_EQ(t.area(1).text, "primera");
  EXPECT_EQ(t.pageCount, 2);
  EXPECT_EQ(t.folder, plant.str());
  EXPECT_EQ(t.fileName, plant / "JOC.PXW");
  EXPECT_EQ(t.selectedArea, 0);
  EXPECT_EQ(f.window.titles.back(), "Padix - JOC.PXW");
  // The cover lies in the template's folder, not in the Padix folder.
  EXPECT_TRUE(f.fp.dialogs.boxes.empty());
  ASSERT_NE(f.window.cover, nullptr);
  EXPECT_EQ(f.fp.pictures.loads.back(), plant / "FONS.BMP");
  EXPECT_TRUE(t.modified) << "what was restored is not what the file holds";

  desfer(f.ctx);
  EXPECT_EQ(f.model.t.area(1).text, "primera") << "undoing twice restores the same copy";
}

TEST_F(Undo, BringsBackTheTemplateANewTemplateReplaced) {
  copia_seguretat(f.ctx, 0);
  f.model.nova_plantilla();
  desfer(f.ctx);
  ASSERT_EQ(f.model.t.areaCount(), 1);
  EXPECT_EQ(f.model.t.area(1).text, "primera");
}

TEST_F(Undo, WithoutACopyNothingChanges) {
  desfer(f.ctx);
  EXPECT_EQ(f.model.t.areaCount(), 1);
  EXPECT_EQ(f.model.t.fileName, plant / "JOC.PXW");
  EXPECT_TRUE(f.fp.dialogs.boxes.empty());
}

TEST_F(Undo, RestoresClipFilesThePageShownAndTheSelection) {
  Template& t = f.model.t;
  AreaRecord b;
  b.page = 2;
  b.clipKind = 1;
  b.clipFile = "DIBUIX.BMP";
  b.text = "segona";
  t.areas.push_back(b);
  t.formatVersion = 0;  // an MS-DOS import shows the clip controls
  t.currentPage = 2;
  t.selectedArea = 2;
  copia_seguretat(f.ctx, 0);
  t.areas.clear();
  t.currentPage = 1;
  t.selectedArea = 0;

  desfer(f.ctx);
  ASSERT_EQ(t.areaCount(), 2);
  EXPECT_EQ(t.area(2).clipKind, 1);
  EXPECT_EQ(t.area(2).clipFile, "DIBUIX.BMP");
  EXPECT_EQ(t.currentPage, 2);
  EXPECT_EQ(t.selectedArea, 2);
  EXPECT_EQ(t.pageAreaOrdinal, 2);
  EXPECT_EQ(t.areasOnPage, 2);
  EXPECT_TRUE(f.window.clip_controls);
}

TEST_F(Undo, ACopyChangedOnDiskIsRestoredAsItStands) {
  f.model.t.currentPage = 2;
  f.model.t.selectedArea = 1;
  copia_seguretat(f.ctx, 0);
  // Another copy of the program wrote its own undo copy since.
  Template other;
  other.areas.push_back(AreaRecord{});
  other.areas.push_back(AreaRecord{});
  ASSERT_FALSE(escriu_plantilla(other, f.padix / kUndoCopy));
  desfer(f.ctx);
  EXPECT_EQ(f.model.t.areaCount(), 2);
  EXPECT_EQ(f.model.t.currentPage, 1);
  EXPECT_EQ(f.model.t.selectedArea, 0) << "nothing selected, as after opening a file";
}

TEST_F(Undo, CopyDoesNotTouchTheModifiedFlag) {
  f.model.t.modified = true;
  copia_seguretat(f.ctx, 1);
  EXPECT_TRUE(f.model.t.modified);
}

}  // namespace
}  // namespace padix
