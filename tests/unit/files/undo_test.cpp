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
  EXPECT_EQ(f.window.titles.back(), "Padix - " + (plant / "JOC.PXW"));
  // The cover lies in the template's folder, not in the Padix folder.
  EXPECT_TRUE(f.fp.dialogs.boxes.empty());
  ASSERT_NE(f.window.cover, nullptr);
  EXPECT_EQ(f.fp.pictures.loads.back(), plant / "FONS.BMP");
  EXPECT_EQ(t.modified, -1) << "what was restored is not what the file holds";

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

TEST_F(Undo, CopyDoesNotTouchTheModifiedFlag) {
  f.model.t.modified = -1;
  copia_seguretat(f.ctx, 1);
  EXPECT_EQ(f.model.t.modified, -1);
}

}  // namespace
}  // namespace padix
