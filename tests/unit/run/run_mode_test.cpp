// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Entering and leaving run mode, step by step, over the fake platform.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/posix/posix_processes.h"
#include "run_fixture.h"

namespace padix::run::testing {
namespace {

class RunModeTest : public ::testing::Test, public RunFixture {
 protected:
  RunModeTest() {
    engine.state.dispositiu_present = false;
    engine.state.finestra_destinacio = platform::kNoWindow;
    poller.interval_lectura = 100;
    // A start program opens a window titled after its first argument.
    fp.processes.on_start = [this](const platform::fake::FakeProcesses::Start& s) {
      launched = fp.keys.add_window("Launched " + s.program);
      fp.keys.windows[launched].minimized = true;
    };
    mode.demana_desar = [this] { ++save_prompts; };
  }
  RunMode mode{engine, poller, window};
  platform::WindowId launched = 0;
  int save_prompts = 0;
};

TEST_F(RunModeTest, AClickWhileRunModeStartsWaitsForTheStartKeys) {
  model.t.startProgram = "editor";
  model.t.startKeys = "ini{|Nivell 0}ci";
  add_area(10, 10, 50, 50, "b");
  fp.clock.on_process_events = [this] {
    poller.clic_tauleta(20, 20);
    poller.clics_pendents();  // the click's wake
    fp.clock.on_process_events = nullptr;
  };
  mode.activar_aplicacio();
  EXPECT_EQ(fp.keys.typed_text(launched), "inicib");
  EXPECT_TRUE(poller.clics.empty());
}

TEST_F(RunModeTest, OnScreenActivationRunsTheStartStepsInOrder) {
  const std::string start_file = "/tmp/padix-run-mode-start.txt";
  std::ofstream(start_file, std::ios::binary) << "bon dia \xe0";  // Windows-1252 "à"
  Template& t = model.t;
  t.startFile = start_file;
  t.startFileKind = 0;
  t.startProgram = "gedit|  |xterm";
  t.startKeys = "ok";
  t.currentPage = 2;
  t.pageCount = 2;
  t.modified = true;
  engine.state.memoria = "7";

  mode.activar_aplicacio();

  EXPECT_EQ(save_prompts, 1);
  EXPECT_EQ(t.currentPage, 1);
  EXPECT_EQ(window.entered, 1);
  EXPECT_EQ(window.timer1, (Temporitzador{true, 500}));
  EXPECT_EQ(engine.state.memoria, "");
  EXPECT_EQ(fp.clipboard.text_, "bon dia à");
  ASSERT_EQ(fp.processes.starts.size(), 2u);  // the empty piece is skipped
  EXPECT_EQ(fp.processes.starts[0].args.back(), start_file);
  EXPECT_TRUE(fp.clock.sleeps.empty()) << "nothing blocks the window while run mode starts";
  // The newest start program is the target, restored, and gets the start keys.
  EXPECT_EQ(engine.state.finestra_destinacio, launched);
  EXPECT_FALSE(fp.keys.windows[launched].minimized);
  EXPECT_EQ(fp.keys.typed_text(launched), "ok");
  EXPECT_FALSE(mode.activacio_demanada);
  std::remove(start_file.c_str());
}

TEST_F(RunModeTest, LaterActivationsOnlyEmptyTheMemory) {
  mode.activar_aplicacio();
  engine.state.memoria = "abc";
  model.t.startKeys = "x";
  mode.activacio_finestra();
  EXPECT_EQ(engine.state.memoria, "");
  EXPECT_EQ(window.entered, 1);
  EXPECT_TRUE(fp.keys.deliveries.empty());
}

TEST_F(RunModeTest, MissingStartFileShowsItsCodeAndGoesOn) {
  model.t.startFile = "/nonexistent/padix-start.txt";
  model.t.startProgram = "gedit";
  mode.activar_aplicacio();
  ASSERT_FALSE(fp.dialogs.boxes.empty());
  EXPECT_EQ(fp.dialogs.boxes.front().text, "53: no s'ha trobat el fitxer /nonexistent/padix-start.txt");
  EXPECT_EQ(fp.processes.starts.size(), 1u);
}

TEST_F(RunModeTest, WithADeviceTheWindowStaysAndNothingIsRestored) {
  engine.state.dispositiu_present = true;
  model.t.startProgram = "gedit";
  mode.activar_aplicacio();
  EXPECT_EQ(window.entered, 0);
  EXPECT_TRUE(fp.keys.windows[launched].minimized);
  EXPECT_TRUE(mode.actiu);
}

TEST_F(RunModeTest, LeavingGivesTheEditorBackWithThePollerInterval) {
  mode.activar_aplicacio();
  mode.finalitzar_aplicacio();
  EXPECT_FALSE(window.run_panel);
  EXPECT_EQ(window.timer1, (Temporitzador{true, 100}));
  EXPECT_FALSE(mode.actiu);
}

// The start file reaches each start program, a real process, as one argument of its own,
// whatever blanks and quotes its name holds. The programs run side by side, so each one
// writes its arguments into a file of its own, complete before it gets its final name.
TEST_F(RunModeTest, StartFileIsOneArgumentOfARealProgram) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("padix-start-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path runs = dir / "runs";
  fs::create_directories(runs);
  const std::string script = (dir / "rec.sh").string();
  std::ofstream(script) << "#!/bin/sh\nf=$(mktemp '" << runs.string() << "/run.XXXXXX')\n"
                        << "printf '%s\\n' \"$#\" \"$@\" > \"$f\" && mv \"$f\" \"$f.args\"\n";
  ::chmod(script.c_str(), 0755);
  const std::string start_file = (dir / "nota \"nova de \"prova\".txt").string();
  std::ofstream(start_file) << "hola";

  platform::posix::PosixProcesses processes;
  platform::Platform p{fp.keys,     fp.pointer,  fp.clipboard, fp.pictures, processes,
                       fp.sound,    fp.speech,   fp.joystick,  fp.serial,   fp.capture,
                       fp.profiles, fp.registry, fp.dialogs,   fp.clock,    fp.beep, fp.paths};
  Engine real{p, model};
  real.state.dispositiu_present = true;
  RunMode real_mode{real, poller, window};
  model.t.startFile = start_file;
  model.t.startFileKind = 0;
  model.t.startProgram = script + " -x|" + script;
  real_mode.activar_aplicacio();

  const std::vector<std::string> want{"1\n" + start_file + "\n", "2\n-x\n" + start_file + "\n"};
  std::vector<std::string> got;
  for (int i = 0; i < 1500 && got.size() < want.size(); ++i) {
    got.clear();
    for (const auto& entry : fs::directory_iterator(runs)) {
      if (entry.path().extension() != ".args") continue;
      std::ifstream in(entry.path());
      std::ostringstream s;
      s << in.rdbuf();
      got.push_back(s.str());
    }
    if (got.size() < want.size()) ::usleep(10000);
  }
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, want);
  EXPECT_TRUE(fp.dialogs.boxes.empty());
  EXPECT_EQ(fp.clipboard.text_, "hola");
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace padix::run::testing
