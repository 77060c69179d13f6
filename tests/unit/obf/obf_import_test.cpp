// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Boards of the Open Board Format imported into templates: pages, areas, texts, links, looks and
// pictures; hostile sets refused with a reason and nothing written; export and import again.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>

#include "files/looks_file.h"
#include "files/obf/obf_export.h"
#include "files/obf/obf_import.h"
#include "files/pxw_format.h"
#include "files/template_file.h"
#include "files/template_paths.h"
#include "platform/fake/fake_platform.h"
#include "unit/files/temp_dir.h"
#include "unit/obf/board_fixture.h"

namespace padix {
namespace {

namespace fs = std::filesystem;
using testing::Entries;
using testing::obz;

std::vector<const AreaRecord*> page_areas(const Template& t, int page) {
  std::vector<const AreaRecord*> out;
  for (const AreaRecord& a : t.areas)
    if (a.page == page) out.push_back(&a);
  return out;
}

TEST(ObfImport, TwoBoardsBecomeTwoPagesWithTheirTextsLinksAndLooks) {
  obf::ImportedSet set;
  ASSERT_EQ(obf::importa_obz(obz(testing::two_boards()), "pics", set), std::nullopt);
  const Template& t = set.t;
  EXPECT_EQ(t.pageCount, 2);
  EXPECT_EQ(t.description, "Inici");
  const auto p1 = page_areas(t, 1);
  ASSERT_EQ(p1.size(), 3u);
  EXPECT_EQ(p1[0]->text, "Aigua ");
  EXPECT_EQ((std::array<int, 4>{p1[0]->x0, p1[0]->y0, p1[0]->x1, p1[0]->y1}), (std::array<int, 4>{0, 0, 59, 59}));
  EXPECT_EQ(p1[0]->look.background, 0xff0000u);
  EXPECT_EQ(p1[0]->look.border, 0x008000u);
  EXPECT_FALSE(p1[0]->look.label) << "the label is what the text shows anyway";
  ASSERT_EQ(p1[0]->look.picture, "pics/img1.png");
  ASSERT_EQ(set.pictures.size(), 1u);
  EXPECT_EQ(set.pictures[0].bytes, testing::blue_png());
  // The vocalization is typed; the label is shown.
  EXPECT_EQ(p1[1]->text, "Vull jugar {(}ara{)} ");
  EXPECT_EQ(p1[1]->look.label, "Vull");
  EXPECT_EQ((std::array<int, 4>{p1[1]->x0, p1[1]->y0, p1[1]->x1, p1[1]->y1}), (std::array<int, 4>{60, 0, 119, 59}));
  EXPECT_EQ(p1[2]->text, "Animals {|Pagina 2}");
  EXPECT_EQ(p1[2]->y0, 60);

  const auto p2 = page_areas(t, 2);
  ASSERT_EQ(p2.size(), 2u);
  EXPECT_EQ(p2[0]->text, "Tornar {|Pagina 1}") << "a link by board id";
  EXPECT_EQ((std::array<int, 4>{p2[0]->x0, p2[0]->y0, p2[0]->x1, p2[0]->y1}), (std::array<int, 4>{90, 0, 119, 119}));
  // A button by position alone keeps its place.
  EXPECT_EQ(p2[1]->text, "gos ");
  EXPECT_EQ((std::array<int, 4>{p2[1]->x0, p2[1]->y0, p2[1]->x1, p2[1]->y1}), (std::array<int, 4>{60, 30, 89, 89}));
  EXPECT_EQ(p2[1]->look.background, 0x0000ffu);
  // What it writes is a template file that reads back.
  EXPECT_TRUE(plantilla_a_bytes(t).has_value());
}

TEST(ObfImport, ALoneBoardTakesDataAddressesAndPicturesBesideIt) {
  testing::TempDir dir;
  testing::write_all(dir / "gat.png", testing::blue_png());
  std::string b64;
  {
    // The PNG as base64, by hand, so the decoder is checked against an independent encoding.
    static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const std::string in = testing::blue_png();
    for (std::size_t i = 0; i < in.size(); i += 3) {
      const unsigned n = (static_cast<unsigned char>(in[i]) << 16) |
                         (i + 1 < in.size() ? static_cast<unsigned char>(in[i + 1]) << 8 : 0) |
                         (i + 2 < in.size() ? static_cast<unsigned char>(in[i + 2]) : 0);
      b64 += abc[(n >> 18) & 63];
      b64 += abc[(n >> 12) & 63];
      b64 += i + 1 < in.size() ? abc[(n >> 6) & 63] : '=';
      b64 += i + 2 < in.size() ? abc[n & 63] : '=';
    }
  }
  const std::string board = R"j({"id": "x", "buttons": [
      {"id": "1", "label": "gat", "image_id": "a"}, {"id": "2", "label": "ja", "image_id": "b"},
      {"id": "3", "label": "web", "image_id": "c"}],
    "grid": {"rows": 1, "columns": 3, "order": [["1", "2", "3"]]},
    "images": [{"id": "a", "path": "gat.png"}, {"id": "b", "data": "data:image/png;base64,)j" + b64 + R"j("},
               {"id": "c", "url": "http://example.invalid/c.png"}]})j";
  obf::ImportedSet set;
  ASSERT_EQ(obf::importa_obf(board, dir.str(), "p", set), std::nullopt);
  ASSERT_EQ(set.t.areas.size(), 3u);
  ASSERT_EQ(set.pictures.size(), 2u);
  EXPECT_EQ(set.pictures[0].bytes, testing::blue_png());
  EXPECT_EQ(set.pictures[1].bytes, testing::blue_png());
  EXPECT_EQ(set.t.areas[2].look.picture, "") << "nothing is fetched from the web";
}

TEST(ObfImport, BoardsThatLinkInACircleAreEachOnePage) {
  Entries e = {{"manifest.json", R"j({"root": "a.obf"})j"},
               {"a.obf", R"j({"id": "a", "buttons": [{"id": "1", "label": "b", "load_board": {"path": "b.obf"}}],
                  "grid": {"rows": 1, "columns": 1, "order": [["1"]]}})j"},
               {"b.obf", R"j({"id": "b", "buttons": [{"id": "1", "label": "a", "load_board": {"path": "./a.obf"}}],
                  "grid": {"rows": 1, "columns": 1, "order": [["1"]]}})j"}};
  obf::ImportedSet set;
  ASSERT_EQ(obf::importa_obz(obz(e), "p", set), std::nullopt);
  EXPECT_EQ(set.t.pageCount, 2);
  ASSERT_EQ(set.t.areas.size(), 2u);
  EXPECT_EQ(set.t.areas[0].text, "b {|Pagina 2}");
  EXPECT_EQ(set.t.areas[1].text, "a {|Pagina 1}");
}

std::string many_buttons(int n) {
  std::string s = R"j({"id": "1", "buttons": [)j";
  for (int i = 0; i < n; ++i) s += (i ? "," : "") + std::string(R"j({"id": ")j") + std::to_string(i) + R"j(", "label": "x"})j";
  return s + R"j(], "grid": {"rows": 1, "columns": 1, "order": [["0"]]}})j";
}

TEST(ObfImport, HostileSetsAreRefusedWithAReasonAndWriteNothing) {
  const std::string grid = R"j(, "grid": {"rows": 1, "columns": 1, "order": [["1"]]})j";
  const std::string with_image = R"j({"id": "1", "buttons": [{"id": "1", "label": "x", "image_id": "i"}])j" + grid +
                                 R"j(, "images": [{"id": "i", "path": "big.png"}]})j";
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"not a zip", "PK\x03\x04 not really", "zip"},
      {"invalid JSON", obz({{"manifest.json", R"j({"root": "a.obf"})j"}, {"a.obf", "{\"id\": "}}), "valid JSON"},
      {"no manifest", obz({{"a.obf", "{}"}}), "manifest"},
      {"an entry outside", obz({{"manifest.json", R"j({"root": "a.obf"})j"}, {"a.obf", "{}"}, {"../../evil.sh", "x"}}),
       "outside"},
      {"a root outside", obz({{"manifest.json", R"j({"root": "../a.obf"})j"}}), "leaves"},
      {"a picture outside", obz({{"manifest.json", R"j({"root": "a.obf"})j"},
                                 {"a.obf", R"j({"id": "1", "buttons": [{"id": "1", "image_id": "i"}])j" + grid +
                                               R"j(, "images": [{"id": "i", "path": "/etc/passwd"}]})j"}}),
       "leaves"},
      {"a huge picture", obz({{"manifest.json", R"j({"root": "a.obf"})j"}, {"a.obf", with_image}, {"big.png", testing::huge_png()}}),
       "pixels"},
      {"an entry that unpacks past the limit",
       obz({{"manifest.json", R"j({"root": "a.obf"})j"}, {"a.obf", with_image}, {"big.png", std::string(17u << 20, '\0')}}),
       "MB"},
      {"thousands of buttons", obz({{"manifest.json", R"j({"root": "a.obf"})j"}, {"a.obf", many_buttons(5000)}}),
       "buttons"},
      {"a giant grid", obz({{"manifest.json", R"j({"root": "a.obf"})j"},
                            {"a.obf", R"j({"id": "1", "buttons": [], "grid": {"rows": 1000, "columns": 1000, "order": []}})j"}}),
       "grid"},
      {"a grid side past any integer",
       obz({{"manifest.json", R"j({"root": "a.obf"})j"},
            {"a.obf", R"j({"id": "1", "buttons": [], "grid": {"rows": 2, "columns": 3e16, "order": []}})j"}}),
       "grid"},
      {"nesting", obz({{"manifest.json", R"j({"root": "a.obf"})j"}, {"a.obf", "{\"x\":" + std::string(5000, '[') + "}"}}),
       "deeply"},
  };
  testing::TempDir dir;
  for (const Case& c : cases) {
    testing::write_all(dir / "board.obz", c.bytes);
    const auto problem = obf::importa_fitxer_obf(dir / "OUT.pxw", dir / "board.obz");
    ASSERT_TRUE(problem.has_value()) << c.what;
    EXPECT_NE(problem->find(c.reason), std::string::npos) << c.what << ": " << *problem;
    EXPECT_FALSE(fs::exists(dir / "OUT.pxw")) << c.what;
    EXPECT_FALSE(fs::exists(dir / "OUT_imatges")) << c.what;
  }
}

TEST(ObfImport, TextTyped) {
  const std::pair<const char*, const char*> cases[] = {
      {"hola", "hola "},       {"  dos\n paraules ", "dos paraules "}, {"1+1=2", "1{+}1=2 "},
      {"50%", "50{%}"  " "},   {"{x}", "{{}x{}} "},                     {"", ""},
      {"cafè 😀", "cafè "}, {"a~b^c", "a{~}b{^}c "}};
  for (const auto& [in, out] : cases) EXPECT_EQ(obf::text_tecles(in), out) << in;
}

TEST(ObfExport, ExportedAndImportedAgainGivesTheSameTemplate) {
  const PathResolver paths;
  testing::TempDir dir;
  fs::create_directories(dir.path() / "fotos");
  testing::write_all(dir / "fotos/blau.png", testing::blue_png());
  Template t;
  t.fileName = dir / "JOC.pxw";
  t.folder = dir.str();
  t.pageCount = 3;
  auto add = [&](i16 x0, i16 y0, i16 x1, i16 y1, i16 page, const std::string& text) -> AreaRecord& {
    AreaRecord a;
    a.x0 = x0, a.y0 = y0, a.x1 = x1, a.y1 = y1, a.page = page, a.text = text;
    t.areas.push_back(a);
    return t.areas.back();
  };
  add(0, 0, 59, 119, 1, "hola{ENTER}").look = {std::nullopt, "fotos/blau.png", 0x112233, 0x445566, LabelPlace::above};
  add(119, 119, 60, 0, 1, "{|Pagina 3}").look.label = "Més";
  add(10, 10, 20, 20, 3, "%{F4}").look.place = LabelPlace::none;
  add(30, 30, 40, 40, 3, "x");
  t.pagePictures = {"", "", "fotos/blau.png"};

  const auto set = obf::exporta_obz(paths, t);
  ASSERT_TRUE(set);
  EXPECT_TRUE(set->warnings.empty());
  obf::ImportedSet back;
  ASSERT_EQ(obf::importa_obz(set->bytes, "p", back), std::nullopt);
  EXPECT_EQ(back.t.pageCount, 3);
  ASSERT_EQ(back.t.areas.size(), t.areas.size());
  for (std::size_t i = 0; i < t.areas.size(); ++i) {
    AreaRecord got = back.t.areas[i];
    AreaRecord want = t.areas[i];
    // Pictures come back as files of the new template, with the same bytes.
    if (!want.look.picture.empty()) {
      ASSERT_FALSE(got.look.picture.empty()) << i;
      bool same = false;
      for (const auto& p : back.pictures) same = same || (p.name == got.look.picture && p.bytes == testing::blue_png());
      EXPECT_TRUE(same) << i;
      got.look.picture = want.look.picture;
    }
    EXPECT_EQ(got, want) << i;
  }
  ASSERT_EQ(back.t.pagePictures.size(), 3u);
  EXPECT_FALSE(back.t.pagePictures[2].empty());
  EXPECT_TRUE(back.t.pagePictures[0].empty());
}

TEST(ObfImport, ProgramCommandsOfAnExportAreLeftOutUnlessKept) {
  const PathResolver paths;
  testing::TempDir dir;
  Template t;
  t.fileName = dir / "JOC.pxw";
  t.folder = dir.str();
  AreaRecord a;
  a.x1 = 50, a.y1 = 50, a.text = "obre{|Executa calc {x}}{ENTER}{|Pagina 1}";
  t.areas = {a};
  testing::write_all(dir / "set.obz", obf::exporta_obz(paths, t)->bytes);
  int removed = -1;
  ASSERT_EQ(obf::importa_fitxer_obf(dir / "A.pxw", dir / "set.obz", false, &removed), std::nullopt);
  EXPECT_EQ(removed, 1);
  ASSERT_EQ(obf::importa_fitxer_obf(dir / "B.pxw", dir / "set.obz", true, &removed), std::nullopt);
  EXPECT_EQ(removed, 0);
  platform::fake::FakePlatform fp;
  TemplateModel m(fp.beep);
  FileContext c{m, fp.platform, dir.str(), nullptr};
  ASSERT_TRUE(FitxerLlegeix(c, dir / "A.pxw"));
  EXPECT_EQ(m.t.area(1).text, "obre{ENTER}{|Pagina 1}");
  ASSERT_TRUE(FitxerLlegeix(c, dir / "B.pxw"));
  EXPECT_EQ(m.t.area(1).text, a.text);
}

TEST(ObfCommand, TheProgramImportsAndExportsWithoutAWindow) {
  testing::TempDir dir;
  testing::write_all(dir / "set.obz", obz(testing::two_boards()));
  const std::string padix = std::string(PADIX_BIN_DIR) + "/padix";
  auto run = [&](const std::string& args) {
    return std::system(("env -u DISPLAY -u WAYLAND_DISPLAY " + padix + " " + args + " 2>" + (dir / "err.txt")).c_str());
  };
  ASSERT_EQ(run("--import-obf " + (dir / "OUT.pxw") + " " + (dir / "set.obz")), 0) << testing::read_all(dir / "err.txt");
  EXPECT_TRUE(fs::exists(dir / "OUT.pxw"));
  EXPECT_TRUE(fs::exists(dir / "OUT.pxw.json"));
  EXPECT_EQ(testing::read_all(dir / "OUT_imatges/img1.png"), testing::blue_png());
  ASSERT_EQ(run("--export-obf " + (dir / "back.obz") + " " + (dir / "OUT.pxw")), 0) << testing::read_all(dir / "err.txt");
  obf::ImportedSet back;
  EXPECT_EQ(obf::importa_obz(testing::read_all(dir / "back.obz"), "p", back), std::nullopt);
  EXPECT_EQ(back.t.areas.size(), 5u);

  testing::write_all(dir / "bad.obf", "{\"buttons\": 3");
  EXPECT_NE(run("--import-obf " + (dir / "NEW.pxw") + " " + (dir / "bad.obf")), 0);
  EXPECT_NE(testing::read_all(dir / "err.txt").find("valid JSON"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / "NEW.pxw"));
  EXPECT_NE(run("--import-obf only-one-argument"), 0);
}

// libzip is loaded at the first board set: one that cannot be used is said, nothing is written,
// and a lone board, which is no archive, is still imported.
TEST(ObfCommand, WithoutAUsableZipLibraryArchivesAreRefusedWithTheReason) {
  testing::TempDir dir;
  testing::write_all(dir / "set.obz", obz(testing::two_boards()));
  testing::write_all(dir / "animals.obf", testing::two_boards()[2].second);
  const std::string padix = std::string(PADIX_BIN_DIR) + "/padix";
  auto run = [&](const std::string& args) {
    const int status = std::system(("env -u DISPLAY -u WAYLAND_DISPLAY LD_LIBRARY_PATH=" PADIX_ZIPLESS_DIR " " +
                                    padix + " " + args + " 2>" + (dir / "err.txt"))
                                       .c_str());
    EXPECT_TRUE(WIFEXITED(status)) << "the program did not end by itself: " << status << " " << args;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  EXPECT_NE(run("--import-obf " + (dir / "OUT.pxw") + " " + (dir / "set.obz")), 0);
  EXPECT_NE(testing::read_all(dir / "err.txt").find("libzip"), std::string::npos) << testing::read_all(dir / "err.txt");
  EXPECT_FALSE(fs::exists(dir / "OUT.pxw"));

  ASSERT_EQ(run("--import-obf " + (dir / "ANIMALS.pxw") + " " + (dir / "animals.obf")), 0)
      << testing::read_all(dir / "err.txt");
  EXPECT_TRUE(fs::exists(dir / "ANIMALS.pxw"));
  EXPECT_NE(run("--export-obf " + (dir / "back.obz") + " " + (dir / "ANIMALS.pxw")), 0);
  EXPECT_NE(testing::read_all(dir / "err.txt").find("libzip"), std::string::npos) << testing::read_all(dir / "err.txt");
  EXPECT_FALSE(fs::exists(dir / "back.obz"));
}

}  // namespace
}  // namespace padix
