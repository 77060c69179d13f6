// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Reading template files: the layouts, the messages of a load, and damaged files.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/failure.h"
#include "common/path_resolver.h"
#include "files/pxw_format.h"
#include "files/template_paths.h"
#include "i18n/messages.h"
#include "unit/files/file_fixture.h"

namespace padix {
namespace {

using testing::FileFixture;

std::string fixture(const std::string& name) { return std::string(PADIX_FIXTURES) + "/" + name; }

TEST(ItemReader, ReadingRules) {
  struct Case {
    const char* bytes;
    std::vector<std::string> items;
  };
  const Case cases[] = {
      {" 2 \r\n-1 \r\n", {"2", "-1"}},
      {"\t a , b \r\nc\r\n", {"a", "b", "c"}},
      {"\"x, y\" ignored, next\r\n", {"x, y", "next"}},
      {"\"two\r\nlines\"\r\n\"\"\r\n", {"two\r\nlines", ""}},
      {"raw,cut\r\n", {"raw", "cut"}},
      {"last-without-end", {"last-without-end"}},
      {"\n\nx\n", {"", "", "x"}},
  };
  for (const Case& c : cases) {
    ItemReader in(c.bytes);
    for (const std::string& want : c.items) EXPECT_EQ(in.raw(), want) << c.bytes;
    EXPECT_THROW(in.raw(), Failure) << c.bytes;
  }
}

TEST(ItemReader, IntegersAndTheirFailures) {
  ItemReader in(" 12 \r\n-7\r\nabc\r\n2.5\r\n40000\r\n\"unclosed");
  EXPECT_EQ(in.integer(), 12);
  EXPECT_EQ(in.integer(), -7);
  EXPECT_EQ(in.integer(), 0);
  EXPECT_EQ(in.integer(), 2);
  try {
    in.integer();
    FAIL() << "40000 does not fit";
  } catch (const Failure& f) {
    EXPECT_EQ(f.code(), fail::overflow);
  }
  try {
    in.raw();
    FAIL() << "a quote that never closes";
  } catch (const Failure& f) {
    EXPECT_EQ(f.code(), kInputPastEnd);
  }
}

TEST(PxwReader, VersionOneClipFileBecomesAPasteCommand) {
  FileFixture f;
  f.model.t.coverAuto = true;
  f.model.t.voiceSpeed = 77;
  FitxerLlegeix(f.ctx, fixture("pxw/version1_clip.pxw"));
  const Template& t = f.model.t;
  EXPECT_TRUE(f.fp.dialogs.boxes.empty());
  ASSERT_EQ(t.areaCount(), 2);
  EXPECT_EQ(t.area(1).text, "{|Enganxa DIBUIX.BMP}hola");
  EXPECT_EQ(t.area(1).clipFile, "");
  EXPECT_EQ(t.area(1).clipKind, 0);
  EXPECT_EQ(t.area(2).text, "adéu");
  EXPECT_EQ(t.area(2).repeat, 1);
  EXPECT_EQ(t.appWindowTitle, "Finestra");
  EXPECT_EQ(t.description, "Prova");
  EXPECT_TRUE(t.so_actiu);
  EXPECT_EQ(t.formatVersion, 1);
  // Version 1 has no such items: the fields keep their values.
  EXPECT_TRUE(t.coverAuto);
  EXPECT_EQ(t.voiceSpeed, 77);
  EXPECT_TRUE(t.modified) << "a version-1 load is offered for saving";
  EXPECT_TRUE(f.window.sound);
  EXPECT_EQ(f.window.titles.back(), "Padix - version1_clip.pxw") << "the file name, not its folder";
}

TEST(PxwReader, CornersOffTheGridAreKeptOnIt) {
  Template t;
  AreaRecord a;
  a.x0 = -5, a.y0 = 200, a.x1 = 119, a.y1 = 0;
  t.areas.push_back(a);
  FileFixture f;
  const std::string file = f.padix / "FORA.PXW";
  ASSERT_FALSE(escriu_plantilla(t, file));
  FitxerLlegeix(f.ctx, file);
  ASSERT_EQ(f.model.t.areaCount(), 1);
  const AreaRecord& r = f.model.t.area(1);
  EXPECT_EQ((std::vector<i16>{r.x0, r.y0, r.x1, r.y1}), (std::vector<i16>{0, 119, 119, 0}));
}

TEST(PxwReader, NewerVersionIsRefusedWithMessage14) {
  FileFixture f;
  f.model.t.fileName = "VELL.PXW";
  f.model.t.areas.resize(2);
  FitxerLlegeix(f.ctx, fixture("pxw/version3.pxw"));
  ASSERT_EQ(f.box_texts().size(), 1u);
  EXPECT_EQ(f.box_texts()[0], missatge(Msg::FileTooNew));
  EXPECT_EQ(f.model.t.areaCount(), 0);
  EXPECT_EQ(f.model.t.fileName, kUntitled);
  EXPECT_TRUE(f.window.titles.empty()) << "the window title is not changed";
}

TEST(PxwReader, DamagedFilesStopAtTheDamageWithMessage3) {
  struct Case {
    const char* file;
    int code;
    int areas;
  };
  const Case cases[] = {
      {"pxw/cut_short.pxw", 62, 1},
      {"pxw/huge_count.pxw", 62, 1},
      {"pxw/overflow.pxw", 6, 0},
  };
  for (const Case& c : cases) {
    FileFixture f;
    const std::string path = fixture(c.file);
    FitxerLlegeix(f.ctx, path);
    ASSERT_EQ(f.box_texts().size(), 1u) << c.file;
    EXPECT_EQ(f.box_texts()[0].rfind(missatge(Msg::ReadError) + path + " " + std::to_string(c.code) + " ", 0),
              0u)
        << f.box_texts()[0];
    EXPECT_EQ(f.model.t.areaCount(), c.areas) << c.file;
    // The load still completes: the program goes on with what was read.
    EXPECT_EQ(f.model.t.fileName, path);
  }
}

TEST(PxwReader, EmptyFileIsAReadErrorThenAnEmptyTemplate) {
  FileFixture f;
  const std::string path = f.padix / "BUIDA.PXW";
  testing::write_all(path, "");
  f.model.t.modified = true;
  FitxerLlegeix(f.ctx, path);
  ASSERT_EQ(f.box_texts().size(), 1u);
  EXPECT_NE(f.box_texts()[0].find(" 62 "), std::string::npos);
  EXPECT_EQ(f.model.t.fileName, path);
  EXPECT_FALSE(f.model.t.modified);
}

TEST(PxwReader, MissingFileKeepsNoNameAndSaysSo) {
  FileFixture f;
  FitxerLlegeix(f.ctx, f.padix / "NOEXISTEIX.PXW");
  ASSERT_EQ(f.box_texts().size(), 1u);
  EXPECT_NE(f.box_texts()[0].find(" 53 "), std::string::npos);
  EXPECT_EQ(f.model.t.fileName, kUntitled);
}

TEST(PxwReader, HugeFileIsNotReadIntoMemory) {
  FileFixture f;
  const std::string path = f.padix / "ENORME.PXW";
  testing::write_all(path, " 2 \r\n");
  std::filesystem::resize_file(path, 300u << 20);  // sparse: costs no disk
  FitxerLlegeix(f.ctx, path);
  ASSERT_EQ(f.box_texts().size(), 1u);
  EXPECT_NE(f.box_texts()[0].find(" 7 "), std::string::npos) << f.box_texts()[0];
  EXPECT_EQ(f.model.t.fileName, kUntitled);
}

TEST(PxwReader, OtherExtensionIsFormatIncorrecteNamingTheKindsPadixReads) {
  FileFixture f;
  const std::string path = f.padix / "PLANTILLA.TXT";
  EXPECT_FALSE(FitxerLlegeix(f.ctx, path));
  ASSERT_EQ(f.fp.dialogs.boxes.size(), 1u);
  const std::string& text = f.fp.dialogs.boxes[0].text;
  EXPECT_EQ(text.rfind("Format incorrecte: «" + path + "»", 0), 0u) << text;
  EXPECT_NE(text.find(".pxw"), std::string::npos) << text;
  EXPECT_NE(text.find(".pxd"), std::string::npos) << text;
  EXPECT_EQ(f.fp.dialogs.boxes[0].icon, platform::MessageIcon::Error);
}

TEST(PxwReader, FileThatIsNoTemplateSaysSoAndKeepsNoName) {
  // Plain text saved as .pxw, and first items that are no version of the layout.
  for (const char* contents : {"Hola, això és una carta.\r\nAdéu\r\n", " 0 \r\n 0 \r\n", " -3 \r\n"}) {
    FileFixture f;
    f.model.t.areas.resize(2);
    const std::string path = f.padix / "CARTA.PXW";
    testing::write_all(path, contents);
    EXPECT_FALSE(FitxerLlegeix(f.ctx, path)) << contents;
    ASSERT_EQ(f.box_texts().size(), 1u) << contents;
    const std::string text = f.box_texts()[0];
    EXPECT_EQ(text.rfind(missatge(Msg::WrongFormat) + ": «" + path + "» no és una plantilla de Padix", 0), 0u)
        << text;
    EXPECT_NE(text.find(".pxw i plantilles MS-DOS .pxd"), std::string::npos) << text;
    EXPECT_EQ(f.model.t.areaCount(), 0);
    EXPECT_EQ(f.model.t.fileName, kUntitled);
  }
  set_language(kLanguageSpanish);
  FileFixture f;
  const std::string path = f.padix / "CARTA.PXW";
  testing::write_all(path, "hola\r\n");
  FitxerLlegeix(f.ctx, path);
  set_language(kLanguageCatalan);
  ASSERT_EQ(f.box_texts().size(), 1u);
  EXPECT_EQ(f.box_texts()[0].rfind("Formato incorrecto: «" + path + "» no es una plantilla de Padix", 0),
            0u)
      << f.box_texts()[0];
}

TEST(PxwReader, MessagesOfALoadNameThisProgram) {
  for (bool spanish : {false, true}) {
    EXPECT_NE(missatge(Msg::FileTooNew, spanish).find("Padix"), std::string::npos);
    EXPECT_EQ(missatge(Msg::FileNotFound, spanish).rfind("Padix ", 0), 0u);
    EXPECT_EQ(missatge(Msg::FileNotFound, spanish).find("Vekto"), std::string::npos);
  }
}

TEST(PxwReader, MissingCoverIsMessage15AndTheLoadCompletes) {
  FileFixture f;
  Template t;
  t.coverPicture = "NOHIES.BMP";
  t.areas.resize(1);
  const std::string file = f.padix / "T.PXW";
  ASSERT_FALSE(escriu_plantilla(t, file));
  FitxerLlegeix(f.ctx, file);
  ASSERT_EQ(f.box_texts().size(), 1u);
  EXPECT_EQ(f.box_texts()[0], missatge(Msg::FileNotFound) + "NOHIES.BMP");
  EXPECT_EQ(f.window.cover, nullptr);
  EXPECT_EQ(f.window.covers, 1);
  EXPECT_EQ(f.model.t.areaCount(), 1);
  EXPECT_FALSE(f.model.t.modified);
  EXPECT_FALSE(f.window.clip_controls);
}

TEST(PxwReader, WindowsMadeFolderOpensWithItsFilesFound) {
  // Drive C: is the fixture folder; the file names everything in upper case with backslashes,
  // the disk has mixed case.
  FileFixture f;
  f.fp.paths.set_drive('C', fixture("windows_folder"));
  FitxerLlegeix(f.ctx, "C:\\PLANTILLES\\JOC.PXW");
  EXPECT_TRUE(f.fp.dialogs.boxes.empty()) << f.box_texts()[0];
  ASSERT_NE(f.window.cover, nullptr) << "FONS.BMP is Fons.bmp on disk";
  EXPECT_EQ(f.fp.pictures.loads.back(), fixture("windows_folder/Plantilles/Fons.bmp"));
  ASSERT_EQ(f.model.t.areaCount(), 2);
  EXPECT_EQ(f.model.t.folder, fixture("windows_folder/Plantilles"));
  EXPECT_EQ(fitxer_local(f.fp.paths, f.model.t.folder, "C:\\PLANTILLES\\SONS\\HOLA.WAV"),
            fixture("windows_folder/Plantilles/sons/Hola.wav"));
  EXPECT_EQ(fitxer_local(f.fp.paths, f.model.t.folder, "sons/TEXT.TXT"),
            fixture("windows_folder/Plantilles/sons/Text.txt"));
  EXPECT_EQ(fitxer_local(f.fp.paths, f.model.t.folder, f.model.t.startFile),
            fixture("windows_folder/Plantilles/sons/Text.txt"));
}

TEST(PxwReader, StartProgramSelectsTheMacroSet) {
  FileFixture f;
  Template t;
  t.startProgram = "C:\\OFFICE\\winword.exe";
  const std::string file = f.padix / "W.PXW";
  ASSERT_FALSE(escriu_plantilla(t, file));
  FitxerLlegeix(f.ctx, file);
  ASSERT_EQ(f.window.start_programs.size(), 1u);
  EXPECT_EQ(f.window.start_programs[0], "WINWORD.EXE");
}

}  // namespace
}  // namespace padix
