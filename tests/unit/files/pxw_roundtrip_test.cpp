// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Writing a template and reading it back, and the exact bytes of the version-2 layout.
#include <gtest/gtest.h>

#include "files/pxw_format.h"
#include "i18n/messages.h"
#include "unit/files/file_fixture.h"

namespace padix {
namespace {

using testing::FileFixture;
using testing::read_all;

Template every_field() {
  Template t;
  t.coverPicture = "FONS.BMP";
  t.coverAuto = true;
  t.startProgram = "C:\\WINDOWS\\NOTEPAD.EXE|XTERM.EXE -T \"x\"";
  t.startFileKind = 1;
  t.startFile = "inici, amb coma.txt";
  t.startKeys = "hola{ENTER}";
  t.docFile = "";
  t.appWindowTitle = "Bloc de notes \"nou\"";
  t.description = "línia 1\r\nlínia 2\r\nlínia 3, amb «cometes»";
  t.pageCount = 20;
  t.so_actiu = true;
  t.voiceLanguage = 1;
  t.voiceSpeaker = -3;
  t.voiceSpeed = 150;
  for (int k = 0; k < 1000; ++k) {
    AreaRecord a;
    a.x0 = static_cast<i16>(k % 120);
    a.y0 = static_cast<i16>(k % 7);
    a.x1 = static_cast<i16>(119 - k % 120);
    a.y1 = static_cast<i16>(k % 50);
    a.page = static_cast<i16>(k % 20 + 1);
    a.text = k % 3 == 0   ? ""
             : k % 3 == 1 ? "diu \"" + std::to_string(k) + "\"{|Pagina 2}"
                          : "dues\r\nlínies, ç Ñ €";
    a.auxPath = k % 2 ? "AUX\\F" + std::to_string(k) + ".WAV" : "";
    a.repeat = static_cast<i16>(k % 2);
    t.areas.push_back(a);
  }
  return t;
}

TEST(PxwRoundTrip, EveryFieldReadsBackEqual) {
  FileFixture f;
  const Template t = every_field();
  const std::string file = f.padix / "ROUND.PXW";
  ASSERT_FALSE(escriu_plantilla(t, file).has_value());

  FitxerLlegeix(f.ctx, file);
  EXPECT_TRUE(f.fp.dialogs.boxes.size() == 1) << "only message 15 for the absent cover";
  const Template& r = f.model.t;
  EXPECT_EQ(r.formatVersion, 2);
  EXPECT_EQ(r.coverPicture, t.coverPicture);
  EXPECT_EQ(r.coverAuto, t.coverAuto);
  EXPECT_EQ(r.startProgram, t.startProgram);
  EXPECT_EQ(r.startFileKind, t.startFileKind);
  EXPECT_EQ(r.startFile, t.startFile);
  EXPECT_EQ(r.startKeys, t.startKeys);
  EXPECT_EQ(r.docFile, t.docFile);
  EXPECT_EQ(r.appWindowTitle, t.appWindowTitle);
  EXPECT_EQ(r.description, t.description);
  EXPECT_EQ(r.pageCount, t.pageCount);
  EXPECT_EQ(r.so_actiu, t.so_actiu);
  EXPECT_EQ(r.voiceLanguage, t.voiceLanguage);
  EXPECT_EQ(r.voiceSpeaker, t.voiceSpeaker);
  EXPECT_EQ(r.voiceSpeed, t.voiceSpeed);
  ASSERT_EQ(r.areas.size(), t.areas.size());
  for (std::size_t k = 0; k < t.areas.size(); ++k) ASSERT_EQ(r.areas[k], t.areas[k]) << k;
  EXPECT_FALSE(r.modified);
  EXPECT_EQ(r.fileName, file);
}

TEST(PxwRoundTrip, PilcrowTypedInATextReadsBackAsAQuote) {
  Template t;
  AreaRecord a;
  a.text = "a\xC2\xB6" "b\"c";
  t.areas.push_back(a);
  const auto bytes = plantilla_a_bytes(t);
  ASSERT_TRUE(bytes);
  EXPECT_NE(bytes->find("\"a\xB6" "b\xB6" "c\"\r\n"), std::string::npos);
  FileFixture f;
  ASSERT_EQ(llegeix_pxw(f.model, *bytes).status, ReadOutcome::Status::ok);
  EXPECT_EQ(f.model.t.area(1).text, "a\"b\"c");
}

TEST(PxwWrite, EveryLineOfAMultiLineTextEndsInCrLf) {
  Template t;
  t.description = "a\nb\rc\r\nd";
  AreaRecord area;
  area.text = "un\ndos\n\ntres\r";
  t.areas.push_back(area);
  FileFixture f;
  const std::string file = f.padix / "LINIES.PXW";
  ASSERT_FALSE(escriu_plantilla(t, file).has_value());
  const std::string bytes = read_all(file);
  EXPECT_NE(bytes.find("\"a\r\nb\r\nc\r\nd\"\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\"un\r\ndos\r\n\r\ntres\r\n\"\r\n"), std::string::npos);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at byte " << i;
    } else if (bytes[i] == '\r') {
      ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "bare CR at byte " << i;
    }
  }
  FitxerLlegeix(f.ctx, file);
  EXPECT_EQ(f.model.t.area(1).text, "un\r\ndos\r\n\r\ntres\r\n");
}

// A file an older build saved with bare LF inside its texts reads with CR LF, as it will be
// saved again.
TEST(PxwReader, BareLineFeedsInsideTextsReadAsCrLf) {
  // Version, revision, cover, one area, the header's texts and numbers, then the area.
  const std::string bytes =
      " 2 \r\n 0 \r\n\r\n 1 \r\n\"\"\r\n 0 \r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"a\nb\"\r\n"
      " 1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n"
      " 1 \r\n 1 \r\n 5 \r\n 5 \r\n 1 \r\n\"un\ndos\rtres\"\r\n\"\"\r\n 0 \r\n";
  FileFixture f;
  ASSERT_EQ(llegeix_pxw(f.model, bytes).status, ReadOutcome::Status::ok);
  EXPECT_EQ(f.model.t.description, "a\r\nb");
  ASSERT_EQ(f.model.t.areaCount(), 1);
  EXPECT_EQ(f.model.t.area(1).x1, 5);
  EXPECT_EQ(f.model.t.area(1).text, "un\r\ndos\r\ntres");
}

// The largest count the 16-bit field holds.
TEST(PxwRoundTrip, TemplateOfThe32767AreasTheCountAllowsReadsBack) {
  Template t;
  t.areas.resize(32767);
  t.areas.back().text = "darrera";
  FileFixture f;
  const std::string file = f.padix / "PLENA.PXW";
  ASSERT_FALSE(escriu_plantilla(t, file).has_value());
  FitxerLlegeix(f.ctx, file);
  EXPECT_TRUE(f.box_texts().empty()) << f.box_texts()[0];
  ASSERT_EQ(f.model.t.areaCount(), 32767);
  EXPECT_EQ(f.model.t.area(32767).text, "darrera");
}

TEST(PxwRoundTrip, CoverWithACommaIsQuotedAndSurvives) {
  Template t;
  t.coverPicture = "FONS, NOU.BMP";
  const auto bytes = plantilla_a_bytes(t);
  ASSERT_TRUE(bytes);
  FileFixture f;
  ASSERT_EQ(llegeix_pxw(f.model, *bytes).status, ReadOutcome::Status::ok);
  EXPECT_EQ(f.model.t.coverPicture, "FONS, NOU.BMP");
}

TEST(PxwLayout, BytesFollowTheVersionTwoLayoutItemByItem) {
  Template t;
  t.coverPicture = "FONS.BMP";
  t.startProgram = "PROG.EXE";
  t.startFileKind = 0;
  t.startFile = "";
  t.startKeys = "%{F4}";
  t.docFile = "DOC.TXT";
  t.appWindowTitle = "Títol";
  t.description = "Diu \"hola\"";
  t.pageCount = 2;
  t.so_actiu = true;
  t.coverAuto = true;
  t.voiceLanguage = 0;
  t.voiceSpeaker = 1;
  t.voiceSpeed = -100;
  AreaRecord a;
  a.x0 = 0;
  a.y0 = 10;
  a.x1 = 119;
  a.y1 = 20;
  a.page = 2;
  a.text = "u\r\ndos";
  a.auxPath = "";
  a.repeat = 1;
  t.areas.push_back(a);

  const std::string expected =
      " 2 \r\n"
      " 0 \r\n"
      "FONS.BMP\r\n"
      " 1 \r\n"
      "\"PROG.EXE\"\r\n"
      " 0 \r\n"
      "\"\"\r\n"
      "\"%{F4}\"\r\n"
      "\"DOC.TXT\"\r\n"
      "\"T\xEDtol\"\r\n"
      "\"Diu \xB6hola\xB6\"\r\n"
      " 2 \r\n"
      "-1 \r\n"
      " 1 \r\n"
      " 0 \r\n"
      " 1 \r\n"
      "-100 \r\n"
      " 0 \r\n"
      " 10 \r\n"
      " 119 \r\n"
      " 20 \r\n"
      " 2 \r\n"
      "\"u\r\ndos\"\r\n"
      "\"\"\r\n"
      " 1 \r\n";
  const auto bytes = plantilla_a_bytes(t);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(*bytes, expected);
}

TEST(PxwWrite, CharacterOutsideWindows1252IsNamedAndTheOldFileKept) {
  FileFixture f;
  const std::string file = f.padix / "OLD.PXW";
  testing::write_all(file, "old contents");
  Template t;
  t.areas.resize(3);
  t.areas[2].text = "cara \xE2\x98\xBA";  // U+263A
  set_language("CATALA");
  const auto problem = escriu_plantilla(t, file);
  ASSERT_TRUE(problem.has_value());
  EXPECT_NE(problem->find("\xE2\x98\xBA"), std::string::npos);
  EXPECT_NE(problem->find("U+263A"), std::string::npos);
  EXPECT_NE(problem->find("àrea 3"), std::string::npos);
  EXPECT_EQ(read_all(file), "old contents");

  set_language("ESPAÑOL");
  const auto es = escriu_plantilla(t, file);
  set_language("CATALA");
  ASSERT_TRUE(es.has_value());
  EXPECT_NE(es->find("área 3"), std::string::npos);
}

}  // namespace
}  // namespace padix
