// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Launching programs and finding their windows, against the fake desktop.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "actions/execute_text.h"
#include "actions/launch_wait.h"
#include "actions/programs.h"
#include "common/failure.h"
#include "common/path_resolver.h"
#include "i18n/messages.h"
#include "platform/fake/fake_platform.h"
#include "unit/files/temp_dir.h"

namespace padix {
namespace {

using platform::kNotFound;
using testing::TempDir;
using testing::write_all;

struct Launch : ::testing::Test {
  platform::fake::FakePlatform fp;
  TemplateModel model{fp.beep};
  Engine e{fp.platform, model};
};

TEST(CommandLineSplit, WindowsQuotingRules) {
  struct Case {
    const char* line;
    const char* program;
    std::vector<std::string> args;
  };
  const Case cases[] = {
      {"  NOTEPAD.EXE  NOTES.TXT ", "NOTEPAD.EXE", {"NOTES.TXT"}},
      {"xterm -T \"A title\" -e sh", "xterm", {"-T", "A title", "-e", "sh"}},
      {"\"C:\\Program Files\\X\\X.EXE\" /n", "C:\\Program Files\\X\\X.EXE", {"/n"}},
      {"C:\\Program Files\\Word\\WINWORD.EXE /n F.DOC", "C:\\Program Files\\Word\\WINWORD.EXE",
       {"/n", "F.DOC"}},
      {"prog a\\\\\"b c\" \\\"q\\\" x\\y", "prog", {"a\\b c", "\"q\"", "x\\y"}},
      {"prog \"say \"\"hi\"\"\"", "prog", {"say \"hi\""}},
      {"prog \"\"", "prog", {""}},
      {"sh -c 'echo; rm x'", "sh", {"-c", "'echo;", "rm", "x'"}},
      {"", "", {}},
  };
  for (const Case& c : cases) {
    const CommandLine cl = parteix_linia_ordres(c.line);
    EXPECT_EQ(cl.program, c.program) << c.line;
    EXPECT_EQ(cl.args, c.args) << c.line;
  }
}

TEST(Catalogue, ProgramaDelCataleg) {
  const std::string cat = "|NOTEPAD.EXE|C:\\ALTRE\\NOTEPAD.EXE|WINWORD.EXE|C:\\OFFICE\\WINWORD.EXE|";
  EXPECT_EQ(programa_del_cataleg(cat, "notepad.exe NOTES.TXT"), "C:\\ALTRE\\NOTEPAD.EXE NOTES.TXT");
  EXPECT_EQ(programa_del_cataleg(cat, "D:\\X\\WinWord.Exe"), "C:\\OFFICE\\WINWORD.EXE");
  EXPECT_EQ(programa_del_cataleg(cat, "/mnt/win/WINWORD.EXE x"), "C:\\OFFICE\\WINWORD.EXE x");
  EXPECT_EQ(programa_del_cataleg(cat, "PAINT.EXE f"), "PAINT.EXE f");
  EXPECT_EQ(programa_del_cataleg(cat, "xterm -e top"), "xterm -e top");
  EXPECT_EQ(programa_del_cataleg("", "NOTEPAD.EXE"), "NOTEPAD.EXE");
  EXPECT_EQ(programa_del_cataleg(cat, "\"C:\\Program Files\\Bloc\\Notepad.exe\" f"),
            "C:\\ALTRE\\NOTEPAD.EXE f");
}

// A Linux catalogue names its programs in full and without ".EXE"; templates made on Windows
// name them with it.
TEST(Catalogue, ProgramaDelCatalegMatchesPathsNamesAndNamesWithoutExe) {
  const std::string cat = "|GEDIT|/usr/bin/gedit|XTERM|/usr/bin/xterm|APP|/opt/My App/app|";
  const struct {
    const char* line;
    const char* started;
  } cases[] = {
      {"GEDIT.EXE nota.txt", "/usr/bin/gedit nota.txt"},
      {"C:\\WINDOWS\\Gedit.exe", "/usr/bin/gedit"},
      {"gedit", "/usr/bin/gedit"},
      {"/usr/bin/gedit -s", "/usr/bin/gedit -s"},
      {"/usr/local/bin/gedit", "/usr/bin/gedit"},
      {"xterm -e top", "/usr/bin/xterm -e top"},
      {"app x", "\"/opt/My App/app\" x"},
      {"geditor", "geditor"},
      {"GEDIT.EXEX", "GEDIT.EXEX"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(programa_del_cataleg(cat, c.line), c.started) << c.line;
  EXPECT_EQ(parteix_linia_ordres(programa_del_cataleg(cat, "app x")).program, "/opt/My App/app");
}

TEST(ProgramToStart, PathsResolveAndWindowsNamesFindTheirLinuxProgram) {
  TempDir bin, folder;
  write_all(bin / "xterm", "#!/bin/sh\n");
  ::chmod((bin / "xterm").c_str(), 0755);
  write_all(folder / "Tools/Run.sh", "#!/bin/sh\n");
  PathResolver paths;
  paths.set_drive('C', folder.str());
  const std::string path = bin.str();

  EXPECT_EQ(programa_a_iniciar(paths, "XTERM.EXE -T x", path).program, "xterm");
  EXPECT_EQ(programa_a_iniciar(paths, "XTERM -T x", path).program, "xterm");
  EXPECT_EQ(programa_a_iniciar(paths, "xterm", path).program, "xterm");
  EXPECT_EQ(programa_a_iniciar(paths, "NOTEPAD.EXE a", path).program, "NOTEPAD.EXE")
      << "not found anywhere: started as written, and its failure is reported";
  EXPECT_EQ(programa_a_iniciar(paths, "C:\\TOOLS\\RUN.SH -x", path).program, folder / "Tools/Run.sh");
  EXPECT_EQ(programa_a_iniciar(paths, "XTERM.EXE -T x", path).args, (std::vector<std::string>{"-T", "x"}));
  write_all(folder / "Docs/Notes.txt", "x");
  EXPECT_EQ(programa_a_iniciar(paths, "xterm C:\\DOCS\\NOTES.TXT C:\\DOCS\\NOU.TXT /n a\\b", path).args,
            (std::vector<std::string>{folder / "Docs/Notes.txt", "C:\\DOCS\\NOU.TXT", "/n", "a\\b"}));
}

TEST_F(Launch, FindsTheFirstNewTitledVisibleTopLevelWindowWithoutBlocking) {
  fp.keys.add_window("Already open");
  platform::WindowId opened = 0;
  fp.processes.on_start = [&](const auto&) {
    fp.keys.add_window("", true);                  // no title yet
    fp.keys.add_window("Dialog", true, true);      // owned by another window
    fp.keys.add_window("Hidden helper", false);    // not visible
    opened = fp.keys.add_window("New program");
  };
  executa_programa(e, "  prog arg ");
  EXPECT_EQ(e.state.finestra_destinacio, opened);
  EXPECT_TRUE(e.state.llancaments_pendents.empty());
  ASSERT_EQ(fp.processes.starts.size(), 1u);
  EXPECT_EQ(fp.processes.starts[0].program, "prog");
  EXPECT_EQ(fp.processes.starts[0].args, std::vector<std::string>{"arg"});
  EXPECT_EQ(fp.processes.starts[0].show, platform::ShowState::Normal);
  // The launch itself never waits.
  EXPECT_TRUE(fp.clock.sleeps.empty());
}

TEST_F(Launch, KeysWaitForAWindowThatShowsLateAndKeepTheirOrder) {
  // The window shows after several rounds of events, long after a second.
  int rounds = 0;
  platform::WindowId opened = 0;
  fp.clock.on_process_events = [&] {
    if (++rounds == 200) opened = fp.keys.add_window("Slow program");
  };
  executa_text(e, "{|Executa slow}ab{|M+ x}cd");
  ASSERT_NE(opened, 0u);
  EXPECT_GT(fp.clock.now, 1000);
  EXPECT_EQ(fp.keys.typed_text(opened), "abcd");
  EXPECT_TRUE(fp.dialogs.boxes.empty());
}

TEST_F(Launch, PressesDuringAWaitRunAfterTheWaitingOneInTheOrderTheyCame) {
  auto area = [](i16 x0, i16 x1, const char* text) {
    AreaRecord a;
    a.x0 = x0, a.y0 = 0, a.x1 = x1, a.y1 = 10, a.page = 1, a.text = text;
    return a;
  };
  model.t.areas = {area(0, 10, "{|Executa slow}abc"), area(20, 30, "1"), area(40, 50, "2")};
  model.t.pageCount = 1;
  model.t.currentPage = 1;
  auto press = [&](i16 x) {
    e.state.punt_pendent_x = x;
    e.state.punt_pendent_y = 5;
    activa_area(e);
  };
  int rounds = 0;
  platform::WindowId opened = 0;
  fp.clock.on_process_events = [&] {
    ++rounds;
    if (rounds == 5) press(45);   // "2" first
    if (rounds == 10) press(25);  // then "1"
    if (rounds == 50) opened = fp.keys.add_window("Slow program");
  };
  press(5);
  ASSERT_NE(opened, 0u);
  EXPECT_EQ(fp.keys.typed_text(opened), "abc21");
  EXPECT_TRUE(e.queued_presses.empty());
}

TEST_F(Launch, TheWaitIsShownNamingTheProgramAndClearedWhenTheWindowShows) {
  struct Hooks : AppHooks {
    void set_tablet_busy(bool) override {}
    void close_program() override {}
    void load_template(const std::string&) override {}
    void waiting_for(const std::string& program) override { shown.push_back(program); }
    void launch_pending() override { ++pending; }
    std::vector<std::string> shown;
    int pending = 0;
  } hooks;
  e.app = &hooks;
  int rounds = 0;
  fp.clock.on_process_events = [&] {
    if (++rounds == 20) fp.keys.add_window("Writer");
  };
  executa_text(e, "{|Executa lowriter}x");
  EXPECT_EQ(hooks.pending, 1);
  ASSERT_GE(hooks.shown.size(), 2u);
  EXPECT_EQ(hooks.shown.front(), "lowriter");
  EXPECT_EQ(hooks.shown.back(), "");
  e.app = nullptr;
}

TEST_F(Launch, LeavingRunModeWhileKeysWaitTypesNothingLater) {
  int rounds = 0;
  platform::WindowId opened = 0;
  fp.clock.on_process_events = [&] {
    ++rounds;
    if (rounds == 10) ++e.run_generation;  // "Finalitzar Aplicació" held meanwhile
    if (rounds == 20) opened = fp.keys.add_window("Late program");
  };
  executa_text(e, "{|Executa late}abc{|Pagina 2}def");
  EXPECT_TRUE(fp.keys.deliveries.empty());
  EXPECT_TRUE(fp.dialogs.boxes.empty());
  // The next text, in the next run, types again.
  resol_llancaments(e);
  executa_text(e, "ok");
  EXPECT_EQ(fp.keys.typed_text(opened), "ok");
}

TEST_F(Launch, AProgramThatNeverShowsAWindowIsNamedOnceAndGetsNoKeys) {
  e.state.espera_finestra_ms = 3000;
  const auto other = fp.keys.add_window("Focused terminal");
  fp.keys.foreground = other;
  executa_text(e, "{|Executa mute}abc{ENTER}def");
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_NE(fp.dialogs.boxes[0].text.find("mute"), std::string::npos) << fp.dialogs.boxes[0].text;
  EXPECT_TRUE(fp.keys.deliveries.empty());
  EXPECT_GE(fp.clock.now, 3000);
  EXPECT_EQ(e.state.finestra_destinacio, kNotFound);
}

TEST_F(Launch, RaisingAnExistingWindowIsNotFound) {
  e.state.espera_finestra_ms = 1000;
  const auto existing = fp.keys.add_window("Running program");
  fp.processes.on_start = [&](const auto&) { fp.keys.foreground = existing; };
  executa_programa(e, "prog");
  executa_text(e, "x");
  EXPECT_EQ(e.state.finestra_destinacio, kNotFound);
  EXPECT_TRUE(fp.keys.deliveries.empty());
}

TEST_F(Launch, ExecutaSetsTheTargetAndHeadsTheLaunchedList) {
  e.state.finestres_llancades = "1A2 ";
  platform::WindowId opened = 0;
  fp.processes.on_start = [&](const auto&) { opened = fp.keys.add_window("Editor"); };
  executa_programa(e, " editor f.txt ");
  EXPECT_EQ(e.state.finestra_destinacio, opened);
  char hex[16];
  std::snprintf(hex, sizeof hex, "%X ", opened);
  EXPECT_EQ(e.state.finestres_llancades, std::string(hex) + "1A2 ");

  fp.processes.on_start = nullptr;
  e.state.espera_finestra_ms = 500;
  executa_programa(e, "silent");
  fp.clock.now += 600;
  EXPECT_FALSE(resol_llancaments(e));
  EXPECT_EQ(e.state.finestra_destinacio, kNotFound);
  EXPECT_EQ(e.state.finestres_llancades.substr(0, 9), "FFFFFFFF ");
}

TEST_F(Launch, ProgramThatCannotStartIsFailure53AndLeavesTheTarget) {
  e.state.finestra_destinacio = 0x42;
  e.state.finestres_llancades = "42 ";
  fp.processes.fail = true;
  try {
    executa_programa(e, "NOSUCH.EXE");
    FAIL() << "expected a failure";
  } catch (const Failure& f) {
    EXPECT_EQ(f.code(), 53);
    EXPECT_EQ(f.what_failed(), fail::What::program_missing);
    // The name the template gives, as the teacher wrote it.
    EXPECT_EQ(f.subject(), "NOSUCH.EXE");
  }
  EXPECT_EQ(e.state.finestra_destinacio, 0x42u);
  EXPECT_EQ(e.state.finestres_llancades, "42 ");
}

TEST_F(Launch, ExecutaUsesTheCataloguePath) {
  e.state.cataleg_programes = "|NOTEPAD.EXE|/opt/altre/notepad.exe|";
  executa_programa(e, "NOTEPAD.EXE NOTES.TXT");
  ASSERT_EQ(fp.processes.starts.size(), 1u);
  EXPECT_EQ(fp.processes.starts[0].program, "/opt/altre/notepad.exe");
  EXPECT_EQ(fp.processes.starts[0].args, std::vector<std::string>{"NOTES.TXT"});
}

TEST_F(Launch, ObreDocumentTakesBareNamesFromTheProgramFolderAndKeepsEventsRunning) {
  TempDir padix;
  write_all(padix / "manual.html", "<p>");
  e.program_folder = padix.str();
  platform::WindowId opened = 0;
  int pumps_before_window = -1;
  fp.clock.on_process_events = [&] {
    if (fp.clock.event_pumps == 3) {
      opened = fp.keys.add_window("Browser");
      pumps_before_window = fp.clock.event_pumps;
    }
  };
  EXPECT_EQ(obre_document(e, "MANUAL.HTML", 1), opened);
  ASSERT_EQ(fp.processes.opened.size(), 1u);
  EXPECT_EQ(fp.processes.opened[0], padix / "manual.html");
  EXPECT_GT(fp.clock.event_pumps, pumps_before_window) << "events keep running the whole second";
  EXPECT_GE(fp.clock.now, 1000);

  fp.clock.on_process_events = nullptr;
  EXPECT_EQ(obre_document(e, "/tmp/x.txt", 1), platform::kNoWindow);
  EXPECT_EQ(fp.processes.opened.back(), "/tmp/x.txt");
}

TEST(Viewer, ExtensionPicksAViewerOrNone) {
  EXPECT_EQ(fitxer_per_veure("DIBUIX.BMP"), "DIBUIX.BMP");
  EXPECT_EQ(fitxer_per_veure("c:\\x\\foto.pcx"), "c:\\x\\foto.pcx");
  EXPECT_EQ(fitxer_per_veure("carta.wri"), "carta.wri");
  EXPECT_EQ(fitxer_per_veure("TEXT.TXT"), "TEXT.TXT");
  EXPECT_EQ(fitxer_per_veure("FOTO.JPG"), std::nullopt);
  EXPECT_EQ(fitxer_per_veure(""), std::nullopt);

  platform::fake::FakePlatform fp;
  TempDir d;
  write_all(d / "Text.txt", "x");
  EXPECT_TRUE(veure_fitxer(fp.platform, d.str(), "TEXT.TXT"));
  EXPECT_EQ(fp.processes.opened.back(), d / "Text.txt");
  write_all(d / "foto.jpg", "x");
  EXPECT_FALSE(veure_fitxer(fp.platform, d.str(), "FOTO.JPG"));
  EXPECT_FALSE(veure_fitxer(fp.platform, d.str(), "FALTA.TXT"));
  ASSERT_EQ(fp.dialogs.boxes.size(), 2u);
  EXPECT_EQ(fp.dialogs.boxes[0].text, missatge(Msg::PictureNotOpened));
  EXPECT_EQ(fp.dialogs.boxes[0].title, "Padix");
  EXPECT_TRUE(veure_fitxer(fp.platform, d.str(), ""));
  EXPECT_EQ(fp.dialogs.boxes.size(), 2u);
}

}  // namespace
}  // namespace padix
