// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Profile files on disk: the Windows reading rules, writing one key without disturbing the
// rest, and crash-safe replacement.
#include <gtest/gtest.h>

#include <filesystem>

#include "files/profile_files.h"
#include "unit/files/temp_dir.h"

namespace padix {
namespace {

using platform::IniProfileFiles;
using testing::read_all;
using testing::TempDir;
using testing::write_all;

TEST(ProfileRead, WindowsRules) {
  TempDir d;
  const std::string ini = d / "PADIX.INI";
  write_all(ini,
            "orphan=before any section\r\n"
            "[Padix]\r\n"
            "  Model =  NOVA  \r\n"
            "Idioma=ESPA\xD1OL\r\n"
            "quoted=\"  with blanks  \"\r\n"
            "half=\"open\r\n"
            "; comment=ignored\r\n"
            "noequals\r\n"
            "Model=second wins not\r\n"
            "empty=\r\n"
            "[ padix ]\r\n"
            "Extra=from the repeated section\r\n"
            "[WEBCAM]\n"
            "x=1\n");
  IniProfileFiles pf;
  struct Case {
    const char *section, *key, *want;
  };
  const Case cases[] = {
      {"padix", "MODEL", "NOVA"},
      {"PADIX", "idioma", "ESPAÑOL"},
      {"Padix", "quoted", "  with blanks  "},
      {"Padix", "half", "\"open"},
      {"Padix", "; comment", "def"},
      {"Padix", "noequals", "def"},
      {"Padix", "empty", ""},
      {"Padix", "Extra", "def"},
      {"Padix", "orphan", "def"},
      {"webcam", "X", "1"},
      {"Absent", "x", "def"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pf.read_string(ini, c.section, c.key, "def", 512), c.want) << c.key;
  EXPECT_EQ(pf.read_string(d / "NONE.INI", "a", "b", "def", 512), "def");
  EXPECT_EQ(pf.keys(ini, "PADIX"),
            (std::vector<std::string>{"Model", "Idioma", "quoted", "half", "empty"}));
}

TEST(ProfileRead, BufferCutCountsCharacters) {
  TempDir d;
  const std::string ini = d / "MACROS.INI";
  write_all(ini, "[Inici]\r\nlong=" + std::string(600, '\xE0') + "\r\n");
  IniProfileFiles pf;
  const std::string v = pf.read_string(ini, "Inici", "long", "", 512);
  EXPECT_EQ(v.size(), 511u * 2) << "511 characters of two UTF-8 bytes each";
  EXPECT_EQ(pf.read_string(ini, "Inici", "long", "", 40).size(), 39u * 2);
  EXPECT_EQ(pf.read_string(ini, "Inici", "absent", "default text", 5), "defa");
  EXPECT_EQ(pf.read_string(ini, "Inici", "long", "", 0), "");
}

TEST(ProfileRead, SeesChangesMadeBehindItsBack) {
  TempDir d;
  const std::string ini = d / "A.INI";
  write_all(ini, "[s]\nk=1\n");
  IniProfileFiles pf;
  EXPECT_EQ(pf.read_string(ini, "s", "k", "", 10), "1");
  write_all(ini, "[s]\nk=22\n");
  EXPECT_EQ(pf.read_string(ini, "s", "k", "", 10), "22");
}

TEST(ProfileWrite, ReplacesOneLineAndKeepsEverythingElse) {
  TempDir d;
  const std::string ini = d / "PADIX.INI";
  const std::string before =
      "; Padix settings\r\n"
      "[Padix]\r\n"
      "Model=ZETA\r\n"
      "  idioma = CATALA ; old\r\n"
      "\r\n"
      "[WEBCAM]\r\n"
      "x=1\r\n";
  write_all(ini, before);
  IniProfileFiles pf;
  ASSERT_TRUE(pf.write_string(ini, "padix", "Idioma", "ESPAÑOL"));
  EXPECT_EQ(read_all(ini),
            "; Padix settings\r\n"
            "[Padix]\r\n"
            "Model=ZETA\r\n"
            "Idioma=ESPA\xC3\x91OL\r\n"
            "\r\n"
            "[WEBCAM]\r\n"
            "x=1\r\n");
  EXPECT_EQ(pf.read_string(ini, "Padix", "IDIOMA", "", 40), "ESPAÑOL");
}

TEST(ProfileWrite, NewKeyGoesAfterTheSectionsLastKeyAndNewSectionAtTheEnd) {
  TempDir d;
  const std::string ini = d / "PADIX.INI";
  write_all(ini, "[Padix]\nModel=ZETA\n\n[WEBCAM]\nx=1");
  IniProfileFiles pf;
  ASSERT_TRUE(pf.write_string(ini, "Padix", "Port", "3"));
  ASSERT_TRUE(pf.write_string(ini, "WEBCAM", "y", "2"));
  ASSERT_TRUE(pf.write_string(ini, "Drives", "C", "/home/u"));
  EXPECT_EQ(read_all(ini),
            "[Padix]\nModel=ZETA\nPort=3\n\n[WEBCAM]\nx=1\ny=2\n[Drives]\nC=/home/u\n")
      << "LF line ends stay LF";
  const std::string fresh = d / "NEW.INI";
  ASSERT_TRUE(pf.write_string(fresh, "Padix", "Idioma", "CATALA"));
  EXPECT_EQ(read_all(fresh), "[Padix]\r\nIdioma=CATALA\r\n");
}

TEST(ProfileWrite, LoneCarriageReturnsEndLinesToo) {
  // Found by fuzzing: a last line ending in CR became a section header once a line was added.
  TempDir d;
  const std::string ini = d / "A.INI";
  write_all(ini, "[WEBCAM]\rx=1\r [PADIX \r");
  IniProfileFiles pf;
  EXPECT_EQ(pf.read_string(ini, "webcam", "x", "", 10), "1");
  ASSERT_TRUE(pf.write_string(ini, "Padix", "Model", "NOVA"));
  EXPECT_EQ(read_all(ini), "[WEBCAM]\rx=1\r [PADIX \rModel=NOVA\r");
  EXPECT_EQ(pf.read_string(ini, "Padix", "Model", "", 10), "NOVA");
}

TEST(ProfileWrite, AByteOrderMarkInsideTheFileIsPartOfTheLine) {
  // Found by fuzzing: the writer took "[<mark>PADIX" for section Padix, the reader did not, so
  // the key written could not be read back.
  TempDir d;
  const std::string ini = d / "A.INI";
  write_all(ini, "[WEBCAM]\r\nx=1\r\n[\xEF\xBB\xBFPADIX]\r\n");
  IniProfileFiles pf;
  ASSERT_TRUE(pf.write_string(ini, "Padix", "Model", "NOVA"));
  EXPECT_EQ(read_all(ini), "[WEBCAM]\r\nx=1\r\n[\xEF\xBB\xBFPADIX]\r\n[Padix]\r\nModel=NOVA\r\n");
  EXPECT_EQ(pf.read_string(ini, "Padix", "Model", "", 10), "NOVA");
}

TEST(ProfileFiles, ReadInEitherEncodingWrittenInUtf8) {
  struct Case {
    const char* what;
    std::string before;        // on disk
    std::string key, value;    // written
    std::string after;         // on disk then
  };
  const Case cases[] = {
      {"copied from Windows: converted whole, comments and other keys kept",
       "; Configuraci\xF3\r\n[Padix]\r\nIdioma=ESPA\xD1OL\r\n[WEBCAM]\r\nCamera=0\r\n", "Model", "NOVA",
       "; Configuraci\xC3\xB3\r\n[Padix]\r\nIdioma=ESPA\xC3\x91OL\r\nModel=NOVA\r\n[WEBCAM]\r\nCamera=0\r\n"},
      {"saved as UTF-8 with a mark: the mark stays",
       "\xEF\xBB\xBF[Padix]\nIdioma=ESPA\xC3\x91OL\n", "Nom", "\xC3\x80lex",
       "\xEF\xBB\xBF[Padix]\nIdioma=ESPA\xC3\x91OL\nNom=\xC3\x80lex\n"},
      {"saved as UTF-8 without a mark", "[Padix]\r\nIdioma=ESPA\xC3\x91OL\r\n", "Emoji", "\xE2\x98\xBA",
       "[Padix]\r\nIdioma=ESPA\xC3\x91OL\r\nEmoji=\xE2\x98\xBA\r\n"},
      {"plain ASCII: what is written is UTF-8", "[Padix]\r\nModel=ZETA\r\n", "Idioma", "ESPAÑOL",
       "[Padix]\r\nModel=ZETA\r\nIdioma=ESPA\xC3\x91OL\r\n"},
      {"a character Windows-1252 lacks", "[Padix]\r\nModel=ZETA\r\n", "Model", "\xE2\x98\xBA",
       "[Padix]\r\nModel=\xE2\x98\xBA\r\n"},
  };
  for (const Case& c : cases) {
    TempDir d;
    const std::string ini = d / "PADIX.INI";
    write_all(ini, c.before);
    IniProfileFiles pf;
    if (c.before.find("ESPA") != std::string::npos) {
      EXPECT_EQ(pf.read_string(ini, "Padix", "Idioma", "", 40), "ESPAÑOL") << c.what;
    }
    ASSERT_TRUE(pf.write_string(ini, "Padix", c.key, c.value)) << c.what;
    EXPECT_EQ(read_all(ini), c.after) << c.what;
    IniProfileFiles again;
    EXPECT_EQ(again.read_string(ini, "Padix", c.key, "", 40), c.value) << c.what << ": read back";
    EXPECT_EQ(again.read_string(ini, "padix", "Idioma", "", 40),
              pf.read_string(ini, "Padix", "Idioma", "", 40)) << c.what << ": other keys kept";
  }
}

TEST(ProfileFiles, NewFileIsUtf8AndAMissingFolderFails) {
  TempDir d;
  IniProfileFiles pf;
  ASSERT_TRUE(pf.write_string(d / "NEW.INI", "Padix", "Idioma", "ESPAÑOL"));
  EXPECT_EQ(read_all(d / "NEW.INI"), "[Padix]\r\nIdioma=ESPA\xC3\x91OL\r\n");
  EXPECT_FALSE(pf.write_string(d / "no/such/folder/X.INI", "a", "b", "c"));
}

TEST(ReplaceFileContents, KeepsPermissionsAndFollowsLinks) {
  TempDir d;
  const std::string file = d / "real.ini";
  write_all(file, "old");
  std::filesystem::permissions(file, std::filesystem::perms(0640));
  std::filesystem::create_symlink(file, d / "link.ini");
  ASSERT_EQ(platform::replace_file_contents(d / "link.ini", "new"), 0);
  EXPECT_TRUE(std::filesystem::is_symlink(d / "link.ini"));
  EXPECT_EQ(read_all(file), "new");
  EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0640));
}

}  // namespace
}  // namespace padix
