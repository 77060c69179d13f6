// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Names inside templates: relative and absolute forms, re-basing, and the resolver that maps
// Windows names onto this machine's files.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/path_resolver.h"
#include "files/drives.h"
#include "files/template_paths.h"
#include "platform/fake/fake_services.h"
#include "unit/files/temp_dir.h"

namespace padix {
namespace {

using testing::TempDir;
using testing::write_all;

TEST(TemplatePaths, RelativitzaAbsolutitzaNomDeFitxer) {
  struct Rel {
    const char *folder, *path, *want;
  };
  const Rel rel[] = {
      {"C:\\PLANT", "C:\\PLANTES\\X.BMP", "C:\\PLANTES\\X.BMP"},
      {"C:\\PLANT", "c:\\plant\\x.bmp", "x.bmp"},
      {"C:\\PLANT", "C:\\PLANT\\SUB\\Y.WAV", "SUB\\Y.WAV"},
      {"C:\\PLANT\\", "C:\\PLANT\\X.BMP", "X.BMP"},
      {"/home/u/Plant", "/HOME/U/PLANT/x.bmp", "x.bmp"},
      {"/home/u/Plant", "\\home\\u\\plant\\x.bmp", "x.bmp"},
      {"C:\\PLANT", "C:\\PLANT", "C:\\PLANT"},
      {"", "X.BMP", "X.BMP"},
  };
  for (const Rel& c : rel) EXPECT_EQ(relativitza(c.folder, c.path), c.want) << c.path;

  EXPECT_EQ(absolutitza("C:\\PLANT", "X.BMP"), "C:\\PLANT\\X.BMP");
  EXPECT_EQ(absolutitza("C:\\PLANT", "\\X.BMP"), "C:\\PLANT\\X.BMP");
  EXPECT_EQ(absolutitza("C:\\PLANT", "D:\\X.BMP"), "D:\\X.BMP");
  EXPECT_EQ(absolutitza("/home/u", "sons\\x.wav"), "/home/u/sons\\x.wav");
  EXPECT_EQ(absolutitza("C:\\PLANT", "/tmp/x.wav"), "/tmp/x.wav");

  EXPECT_EQ(nom_de_fitxer("C:\\Office\\WinWord.exe"), "WINWORD.EXE");
  EXPECT_EQ(nom_de_fitxer("/usr/bin/xterm"), "XTERM");
  EXPECT_EQ(nom_de_fitxer("notepad.exe"), "NOTEPAD.EXE");
}

TEST(TemplatePaths, RebasaNeedsTheFileToExist) {
  const PathResolver paths;
  TempDir d;
  write_all(d / "A/SO.WAV", "x");
  const std::string a = d / "A", b = d / "B";
  EXPECT_EQ(rebasa(paths, "SO.WAV", a, b), a + "/SO.WAV");
  EXPECT_EQ(rebasa(paths, "so.wav", a, b), a + "/so.wav") << "found without regard to case";
  EXPECT_EQ(rebasa(paths, "FALTA.WAV", a, b), "FALTA.WAV");
  EXPECT_EQ(rebasa(paths, "", a, b), "");
  EXPECT_EQ(rebasa(paths, a + "/SO.WAV", b, a), "SO.WAV");
}

TEST(PathResolver, DrivesSeparatorsAndCase) {
  TempDir d;
  write_all(d / "Docs/Sub Folder/File.TXT", "x");
  PathResolver r;
  r.set_drive('c', d.str());
  EXPECT_EQ(r.resolve("C:\\DOCS\\SUB FOLDER\\FILE.TXT"), d / "Docs/Sub Folder/File.TXT");
  EXPECT_EQ(r.resolve("c:/docs/sub folder/file.txt"), d / "Docs/Sub Folder/File.TXT");
  EXPECT_EQ(r.resolve(d / "DOCS/NOU.TXT"), d / "Docs/NOU.TXT") << "a new file keeps its name";
  EXPECT_EQ(r.resolve("Z:\\tmp"), "/tmp") << "drives without an entry are the root";
}

TEST(PathResolver, ExactMatchWinsOverCaseInsensitive) {
  TempDir d;
  write_all(d / "joc.bmp", "lower");
  write_all(d / "JOC.BMP", "upper");
  PathResolver r;
  EXPECT_EQ(r.resolve(d / "JOC.BMP"), d / "JOC.BMP");
  EXPECT_EQ(r.resolve(d / "joc.bmp"), d / "joc.bmp");
}

TEST(PathResolver, DrivesComeFromTheDrivesSection) {
  TempDir d;
  platform::fake::FakeProfileFiles profiles;
  profiles.write_string("PADIX.INI", "Drives", "C", d.str());
  profiles.write_string("PADIX.INI", "Drives", "d:", "/media/usb");
  profiles.write_string("PADIX.INI", "Drives", "nonsense", "/x");
  PathResolver r;
  EXPECT_EQ(load_drives(r, profiles, "PADIX.INI"), 2);
  EXPECT_EQ(r.resolve("C:\\X.TXT"), d / "X.TXT");
  EXPECT_EQ(r.resolve("D:\\X.TXT"), "/media/usb/X.TXT");
}

}  // namespace
}  // namespace padix
