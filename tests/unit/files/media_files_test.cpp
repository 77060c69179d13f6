// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The media picker's rules on real folders: kinds, listings without regard to case, programs
// by their execute bit, where a name leads, and the places.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "files/media_files.h"
#include "unit/files/temp_dir.h"

namespace padix {
namespace {

using testing::TempDir;
using testing::write_all;
namespace fs = std::filesystem;

TEST(MediaFiles, KindOfAFileByItsEnding) {
  struct Case {
    const char* name;
    int kind;
    Vista view;
  };
  for (const Case& c : {Case{"a.tqt", kTiquetKind, Vista::Cap}, Case{"B.GIF", kPictureKind, Vista::Imatge},
                        Case{"c.jpg", kPictureKind, Vista::Imatge}, Case{"d.Wmf", kPictureKind, Vista::Imatge},
                        Case{"pica.wav", kSoundKind, Vista::So}, Case{"x.mid", kSoundKind, Vista::So},
                        Case{"y.MP3", kSoundKind, Vista::So}, Case{"z.swf", kAnimationKind, Vista::Cap},
                        Case{"v.avi", kAnimationKind, Vista::Cap}, Case{"s.scr", kScreenSaverKind, Vista::Cap},
                        Case{"doc.txt", kAllFilesKind, Vista::Cap}, Case{"xterm", kAllFilesKind, Vista::Cap}}) {
    EXPECT_EQ(tipus_del_fitxer(c.name), c.kind) << c.name;
    EXPECT_EQ(vista_del_fitxer(c.name), c.view) << c.name;
  }
  EXPECT_EQ(tipus_de_fitxer().size(), 7u);
}

TEST(MediaFiles, ListingsMatchWithoutRegardToCaseAndSortSo) {
  TempDir d;
  for (const char* f : {"pica.wav", "Bomba.WAV", "musica.Mid", "cover.bmp", "Zeta.gif", "notes.txt", ".amagat.wav"})
    write_all(d / f, "x");
  fs::create_directories(d / "sons");
  fs::create_directories(d / "Arxiu");
  fs::create_directories(d / ".ocult");
  EXPECT_EQ(llista_fitxers(d.str(), kSoundKind), (std::vector<std::string>{"Bomba.WAV", "musica.Mid", "pica.wav"}));
  EXPECT_EQ(llista_fitxers(d.str(), kPictureKind), (std::vector<std::string>{"cover.bmp", "Zeta.gif"}));
  EXPECT_EQ(llista_fitxers(d.str(), kAllFilesKind).size(), 6u);  // hidden files left out
  EXPECT_EQ(llista_carpetes(d.str()), (std::vector<std::string>{"Arxiu", "sons"}));
  EXPECT_TRUE(llista_fitxers(d / "none", kAllFilesKind).empty());

  // Programs: the execute bit, or a Windows program's ending.
  write_all(d / "joc", "#!/bin/sh\n");
  fs::permissions(d / "joc", fs::perms::owner_all);
  write_all(d / "VELL.EXE", "MZ");
  EXPECT_EQ(llista_fitxers(d.str(), kProgramKind), (std::vector<std::string>{"joc", "VELL.EXE"}));
}

TEST(MediaFiles, GoingToANameSelectsItsFolderKindAndFile) {
  const PathResolver paths;
  TempDir d;
  write_all(d / "sons/pica.wav", "x");
  write_all(d / "sons/altre.wav", "x");
  // Upper case, as templates write names: the folder and the file are found as on disk.
  const std::string upper_name = (d / "SONS/PICA.WAV");
  auto to = ves_a(paths, d.str() + "/SONS/PICA.WAV", "/");
  ASSERT_TRUE(to) << upper_name;
  EXPECT_EQ(to->carpeta, d / "sons");
  EXPECT_EQ(to->tipus, kSoundKind);
  EXPECT_EQ(to->fitxer, "pica.wav");
  // A relative name is taken from the base folder; a missing file leaves only its folder.
  to = ves_a(paths, "sons\\CAP.WAV", d.str());
  ASSERT_TRUE(to);
  EXPECT_EQ(to->carpeta, d / "sons");
  EXPECT_EQ(to->fitxer, "");
  // A folder keeps the kind shown.
  to = ves_a(paths, d / "sons", "/");
  ASSERT_TRUE(to);
  EXPECT_EQ(to->tipus, -1);
  EXPECT_FALSE(ves_a(paths, d / "cap/pica.wav", "/"));
  EXPECT_FALSE(ves_a(paths, "", "/"));
}

TEST(MediaFiles, PlacesAndRelativeNames) {
  const PathResolver paths;
  TempDir d;
  fs::create_directories(d / "plant");
  const auto places = llocs(paths, d / "plant", d / "plant");
  ASSERT_GE(places.size(), 2u);
  EXPECT_EQ(places.front().cami, "/");
  int template_folder = 0;
  for (const Lloc& l : places) template_folder += l.cami == fs::weakly_canonical(d / "plant").string();
  EXPECT_EQ(template_folder, 1);  // once, though given twice
  EXPECT_EQ(relatiu_a_plantilla(paths, "C:\\PLANT", "C:\\PLANT\\JOC.EXE"), "JOC.EXE");
  EXPECT_EQ(relatiu_a_plantilla(paths, d / "plant", d / "plant/a.gif"), "a.gif");
  EXPECT_EQ(relatiu_a_plantilla(paths, d / "plant", "/usr/bin/xterm"), "/usr/bin/xterm");
}

}  // namespace
}  // namespace padix
