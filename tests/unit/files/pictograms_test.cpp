// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Pictogram folders from PADIX.INI and the search by word over real folders on disk.
#include <gtest/gtest.h>

#include <filesystem>

#include "files/pictograms.h"
#include "files/profile_files.h"
#include "unit/files/temp_dir.h"

namespace padix {
namespace {

namespace fs = std::filesystem;

TEST(Pictograms, SearchByWordIgnoresCaseAndAccentsBestFirst) {
  testing::TempDir a, b;
  fs::create_directories(b.path() / "animals/mar");
  for (const std::string name : {"CAMÍ.png", "camió.svg", "gos.png", "gos_petit.jpg", "el gos.bmp",
                                 "llangardaix.gif", "notes.txt"})
    testing::write_all(a / name, "x");
  testing::write_all(b.str() + "/animals/mar/Gos marí.PNG", "x");
  PictogramIndex index;
  index.llegeix({a.str(), b.str(), a.str() + "/missing"});
  EXPECT_EQ(index.size(), 7u) << "the text file is not a picture";

  struct Case {
    const char* word;
    std::vector<std::string> names;
  } cases[] = {
      {"gos", {"gos", "Gos marí", "gos_petit", "el gos"}},
      {"GOS MARI", {"Gos marí"}},
      {"cami", {"CAMÍ", "camió"}},
      {"gard", {"llangardaix"}},
      {"", {}},
      {"zebra", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> got;
    for (const auto& e : index.cerca(c.word)) got.push_back(e.name);
    EXPECT_EQ(got, c.names) << c.word;
  }
  EXPECT_EQ(index.cerca("g", 2).size(), 2u);
}

TEST(Pictograms, FoldersAreReadAndWrittenInNumberOrder) {
  testing::TempDir dir;
  const std::string ini = dir / "PADIX.INI";
  testing::write_all(ini, "[Pictogrames]\r\nCarpeta2=/b\r\nCarpeta10=/c\r\nCarpeta1=/a\r\nCarpetaX=/no\r\nCarpeta3=\r\n");
  platform::IniProfileFiles profiles;
  EXPECT_EQ(carpetes_pictogrames(profiles, ini), (std::vector<std::string>{"/a", "/b", "/c"}));
  ASSERT_TRUE(desa_carpetes_pictogrames(profiles, ini, {"/z"}));
  EXPECT_EQ(carpetes_pictogrames(profiles, ini), (std::vector<std::string>{"/z"}));
}

}  // namespace
}  // namespace padix
