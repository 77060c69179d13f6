// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Keys for programs as schools run them, on a real X server with openbox: a program that takes
// seconds to show its window, one started by a launcher script that exits, one that never shows
// a window, and one whose window refuses the focus. Keys reach the first two and nothing else;
// the others are named, and no other window gets anything.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "actions/execute_text.h"
#include "actions/launch_wait.h"
#include "actions/target_window.h"
#include "platform/fake/fake_platform.h"
#include "platform/posix/posix_processes.h"
#include "platform/x11/x11_keys_windows.h"
#include "x11/support/x11_harness.h"

namespace padix {
namespace {

namespace xt = x11test;
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using platform::WindowId;

// Real time, so the programs' own delays count.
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

class Delivery : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const std::string& t : titles_)
      if (Window w = xt::find_window(t)) {
        XKillClient(x.display(), w);
        XSync(x.display(), False);
      }
    if (processes.last_pid() > 0) xt::stop(processes.last_pid());
  }

  // A script in its own folder that runs `body`; the recording xterm's command is $XTERM (its
  // title has no blanks: the command is split at them).
  std::string script(const std::string& name, const std::string& title, const std::string& body) {
    titles_.push_back(title);
    const std::string dir = xt::temp_dir() + "/" + name;
    fs::create_directories(dir);
    out_[title] = dir + "/typed.bytes";
    const std::string xterm = xt::recording_xterm(dir, out_[title], title);
    const std::string path = dir + "/" + name + ".sh";
    std::ofstream(path) << "#!/bin/sh\nXTERM=\"" << xterm << "\"\n" << body << "\n";
    fs::permissions(path, fs::perms::owner_all);
    return path;
  }
  std::string typed(const std::string& title) { return xt::read_file(out_[title]); }

  xt::XSession& x = xt::session(true);
  platform::fake::FakePlatform fp;
  platform::x11::X11KeysAndWindows keys;
  platform::posix::PosixProcesses processes;
  SteadyClock clock;
  platform::Platform services{keys,        fp.pointer,  fp.clipboard, fp.pictures, processes,
                              fp.sound,    fp.speech,   fp.joystick,  fp.serial,   fp.capture,
                              fp.profiles, fp.registry, fp.dialogs,   clock,       fp.beep, fp.paths};
  TemplateModel model{fp.beep};
  Engine e{services, model};
  std::vector<std::string> titles_;
  std::map<std::string, std::string> out_;
};

TEST_F(Delivery, SlowProgramsAndLaunchersGetTheirKeysAndAWindowOpenedMeanwhileDoesNot) {
  {
    xt::RecordingTerminal warm_up("Padix warm-up");  // fonts loaded once
  }
  struct Case {
    const char* name;
    const char* title;
    const char* body;
  };
  const Case cases[] = {
      {"slow", "PadixSlowStart", "sleep 2.5\nexec $XTERM"},
      {"launcher", "PadixViaLauncher", "( sleep 1.5; exec $XTERM ) &\nexit 0"},
  };
  e.state.espera_finestra_ms = 15000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string prog = script(c.name, c.title, c.body);
    // Another program's window opens while Padix waits: it must not pass for the launched one.
    const std::string decoy = std::string("PadixDecoy") + c.name;
    const std::string decoy_prog = script(std::string("decoy-") + c.name, decoy, "sleep 0.5\nexec $XTERM");
    const pid_t decoy_pid = xt::spawn({decoy_prog});
    const auto start = std::chrono::steady_clock::now();
    executa_text(e, "{|Executa " + prog + "}hola{ENTER}");
    EXPECT_GE(std::chrono::steady_clock::now() - start, 1s) << "the keys did not wait";
    EXPECT_TRUE(fp.dialogs.boxes.empty()) << fp.dialogs.boxes[0].text;
    EXPECT_EQ(e.state.finestra_destinacio, static_cast<WindowId>(xt::find_window(c.title)));
    EXPECT_TRUE(xt::wait_until([&] { return typed(c.title).size() >= 5; })) << typed(c.title);
    EXPECT_TRUE(typed(c.title) == "hola\r" || typed(c.title) == "hola\n") << typed(c.title);
    EXPECT_TRUE(xt::wait_until([&] { return xt::find_window(decoy) != 0; }));
    EXPECT_EQ(typed(decoy), "");
    xt::stop(decoy_pid);
  }
}

// The terminal that had the focus before: keys reaching it would run as commands.
void give_focus(Display* d, Window w) {
  ASSERT_TRUE(xt::wait_until([&] {
    XSetInputFocus(d, w, RevertToParent, CurrentTime);
    XSync(d, False);
    return xt::focused_window() == w;
  }));
}

TEST_F(Delivery, AProgramThatNeverShowsAWindowIsNamedOnceAndNothingIsTyped) {
  xt::RecordingTerminal bystander("Padix bystander");
  give_focus(x.display(), bystander.window());
  e.state.espera_finestra_ms = 2500;
  executa_text(e, "{|Executa sleep 60}abc{ENTER}");
  executa_text(e, "def");  // a later press: said once, not again
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_NE(fp.dialogs.boxes[0].text.find("sleep"), std::string::npos) << fp.dialogs.boxes[0].text;
  EXPECT_NE(fp.dialogs.boxes[0].text.find("3 s"), std::string::npos) << fp.dialogs.boxes[0].text;
  EXPECT_TRUE(e.state.llancaments_pendents.empty());
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(bystander.contents(), "");
}

TEST_F(Delivery, AWindowThatRefusesTheFocusGetsNothingAndNeitherDoesAnyOther) {
  xt::RecordingTerminal bystander("Padix focus keeper");
  give_focus(x.display(), bystander.window());
  const std::string keys_file = xt::temp_dir() + "/no-focus.keys";
  titles_.push_back("Padix no focus");
  e.activation_wait_ms = 3000;
  executa_text(e, std::string("{|Executa ") + PADIX_NO_FOCUS_WINDOW + " \"Padix no focus\" " + keys_file +
                      "}abc{|Pagina 2}def");
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u) << "failure 5 once; the area's other keys are dropped";
  EXPECT_TRUE(fp.dialogs.boxes[0].text.starts_with("5:")) << fp.dialogs.boxes[0].text;
  EXPECT_NE(fp.dialogs.boxes[0].text.find("Padix no focus"), std::string::npos) << fp.dialogs.boxes[0].text;
  EXPECT_EQ(model.t.currentPage, 2) << "the area's commands still run";
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(xt::read_file(keys_file), "");
  EXPECT_EQ(bystander.contents(), "");
}

}  // namespace
}  // namespace padix
