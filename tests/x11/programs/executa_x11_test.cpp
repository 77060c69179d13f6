// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// EXECUTA on a real X server: the program is started with the real process backend, its window
// is found among the real top-level windows, and the area's next key runs arrive in it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "actions/execute_text.h"
#include "actions/programs.h"
#include "actions/target_window.h"
#include "platform/fake/fake_platform.h"
#include "platform/posix/posix_processes.h"
#include "platform/x11/x11_keys_windows.h"
#include "x11/support/x11_harness.h"

namespace padix {
namespace {

namespace xt = x11test;
using platform::WindowId;

// Real time: the launcher's second has to pass for the program to show its window.
class SteadyClock : public platform::Clock {
 public:
  std::int64_t now_ms() override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  double seconds_since_midnight() override { return 0; }
  void sleep_ms(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
  void process_events() override {}
};

class ExecutaX11 : public ::testing::Test {
 protected:
  void TearDown() override {
    if (processes.last_pid() > 0) xt::stop(processes.last_pid());
  }

  xt::XSession& x = xt::session(true);  // before the backend connects
  platform::fake::FakePlatform fp;
  platform::x11::X11KeysAndWindows keys;
  platform::posix::PosixProcesses processes;
  SteadyClock clock;
  platform::Platform services{keys,        fp.pointer,  fp.clipboard, fp.pictures, processes,
                              fp.sound,    fp.speech,   fp.joystick,  fp.serial,   fp.capture,
                              fp.profiles, fp.registry, fp.dialogs,   clock,       fp.beep, fp.paths};
  TemplateModel model{fp.beep};
  Engine e{services, model};
};

TEST_F(ExecutaX11, StartsXtermAndTheAreasNextKeyRunArrivesInIt) {
  {
    // xterm's first start on a fresh server loads its fonts; the launcher gives a second.
    xt::RecordingTerminal warm_up("Padix warm-up");
  }
  const std::string file = xt::temp_dir() + "/executa.txt";
  std::remove(file.c_str());
  // Written as a template written on Windows would name it: "XTERM.EXE" is xterm here.
  const std::string area =
      "{|Executa XTERM.EXE -T \"Padix EXECUTA\" -e sh -c \"stty raw -echo; cat > " + file +
      "\"}hola{ENTER}";
  executa_text(e, area);

  EXPECT_TRUE(fp.dialogs.boxes.empty());
  const Window w = xt::find_window("Padix EXECUTA");
  ASSERT_NE(w, 0u);
  EXPECT_EQ(e.state.finestra_destinacio, static_cast<WindowId>(w));
  EXPECT_EQ(e.state.finestres_llancades, handle_entry(static_cast<WindowId>(w)));
  // Enter is CR in raw mode, or LF when it came before the shell switched the line to raw.
  std::string got;
  ASSERT_TRUE(xt::wait_until([&] {
    FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return false;
    char buf[64];
    const std::size_t n = std::fread(buf, 1, sizeof buf, f);
    std::fclose(f);
    got.assign(buf, n);
    return got.size() >= 5;
  }));
  EXPECT_TRUE(got == "hola\r" || got == "hola\n") << got;
}

TEST_F(ExecutaX11, ProgramThatOnlyRaisesAnOldWindowGivesNotFoundAndKeysFallBack) {
  xt::RecordingTerminal launched("Padix launched before", 40, 40);
  xt::RecordingTerminal other("Padix already open", 600, 300);
  registra_finestra_llancada(e, static_cast<WindowId>(launched.window()));

  // xdotool raises the window that was open before the launch and opens none of its own.
  e.state.espera_finestra_ms = 2000;
  char id[32];
  std::snprintf(id, sizeof id, "%lu", other.window());
  executa_programa(e, std::string("xdotool windowactivate ") + id);
  EXPECT_TRUE(xt::wait_until([&] { return xt::focused_window() == other.window(); }))
      << "the old window was raised";

  // The keys wait for the launch's window; when none comes it is said once, and the older
  // launched window takes them.
  executa_text(e, "abc");
  EXPECT_EQ(e.state.finestra_destinacio, static_cast<WindowId>(launched.window()))
      << "the not-found entry is dropped and the older launched window takes the keys";
  EXPECT_EQ(launched.wait_for_size(3), "abc");
  EXPECT_EQ(other.contents(), "");
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_NE(fp.dialogs.boxes[0].text.find("xdotool"), std::string::npos) << fp.dialogs.boxes[0].text;
}

TEST_F(ExecutaX11, ProgramThatCannotStartShowsFailure53AndLeavesTheTarget) {
  xt::RecordingTerminal launched("Padix target stays", 40, 40);
  registra_finestra_llancada(e, static_cast<WindowId>(launched.window()));
  executa_text(e, "{|Executa NOEXISTEIX.EXE}ok");
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].text, "53: no s'ha trobat el programa NOEXISTEIX.EXE");
  EXPECT_EQ(e.state.finestra_destinacio, static_cast<WindowId>(launched.window()));
  EXPECT_EQ(launched.wait_for_size(2), "ok");
}

}  // namespace
}  // namespace padix
