// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// EXECUTA on a headless sway: a native Wayland program is started with the real process
// backend, its window is found in the foreign-toplevel list, the area's keys follow it even
// when another window has the focus, and "% x" gives it the whole screen.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "actions/execute_text.h"
#include "actions/target_window.h"
#include "platform/fake/fake_platform.h"
#include "platform/posix/posix_processes.h"
#include "platform/wayland/wayland_connection.h"
#include "platform/wayland/wayland_keys_windows.h"
#include "wayland/support/sway_session.h"

namespace padix {
namespace {

namespace wt = waylandtest;
using platform::WindowId;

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

// The backend, made before the launched programs, with the session's display in the
// environment they inherit.
struct Backend {
  explicit Backend(const wt::SwaySession& s) {
    ::setenv("WAYLAND_DISPLAY", s.wayland_display().c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", s.runtime_dir().c_str(), 1);
    ::unsetenv("DISPLAY");
    connection = std::make_unique<platform::wayland::WaylandConnection>(s.wayland_display());
    keys = std::make_unique<platform::wayland::WaylandKeysAndWindows>(*connection);
  }
  std::unique_ptr<platform::wayland::WaylandConnection> connection;
  std::unique_ptr<platform::wayland::WaylandKeysAndWindows> keys;
};

class ExecutaWayland : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!wt::shared_sway().skipped().empty()) GTEST_SKIP() << "not run: " << wt::shared_sway().skipped();
    backend_ = std::make_unique<Backend>(wt::shared_sway());
    services_ = std::make_unique<platform::Platform>(platform::Platform{
        *backend_->keys, fp.pointer, fp.clipboard, fp.pictures, processes, fp.sound, fp.speech, fp.joystick,
        fp.serial, fp.capture, fp.profiles, fp.registry, fp.dialogs, clock, fp.beep, fp.paths});
    e_ = std::make_unique<Engine>(*services_, model);
  }
  void TearDown() override {
    if (processes.last_pid() > 0) wt::shared_sway().stop(processes.last_pid());
    for (pid_t p : started_) wt::shared_sway().stop(p);
  }

  platform::fake::FakePlatform fp;
  platform::posix::PosixProcesses processes;
  SteadyClock clock;
  TemplateModel model{fp.beep};
  std::unique_ptr<Backend> backend_;
  std::unique_ptr<platform::Platform> services_;
  std::unique_ptr<Engine> e_;
  std::vector<pid_t> started_;
};

TEST_F(ExecutaWayland, LaunchedFootTakesTheKeysAndFollowsThemWhenAnotherWindowHasTheFocus) {
  wt::SwaySession& s = wt::shared_sway();
  {
    // foot's first start loads its fonts; the launcher gives a second.
    const pid_t warm = wt::recording_foot(s, "warmup", s.runtime_dir() + "/warmup.bytes");
    s.wait_for_app("warmup");
    s.stop(warm);
    s.wait_for_app_gone("warmup");
  }
  const std::string other_out = s.runtime_dir() + "/other.bytes";
  started_.push_back(wt::recording_foot(s, "other", other_out));
  ASSERT_TRUE(s.wait_for_app("other"));
  ASSERT_TRUE(wt::wait_for_file(other_out));

  const std::string out = s.runtime_dir() + "/executa.bytes";
  std::remove(out.c_str());
  // Written as a template written on Windows would name it: "FOOT.EXE" is foot here.
  executa_text(*e_, "{|Executa FOOT.EXE --app-id padixexec --title \"Padix EXECUTA\" sh -c \"stty raw -echo; cat > " +
                        out + "\"}hola{ENTER}");
  EXPECT_TRUE(fp.dialogs.boxes.empty());
  const WindowId target = e_->state.finestra_destinacio;
  ASSERT_NE(target, platform::kNotFound);
  EXPECT_EQ(backend_->keys->app_id(target), "padixexec");
  const std::string got = wt::wait_for_bytes(out, 5);
  EXPECT_TRUE(got == "hola\r" || got == "hola\n") << got;

  // The user clicked the other window; the next run still goes to the launched one.
  ASSERT_FALSE(s.swaymsg({"[app_id=other]", "focus"}).empty());
  ASSERT_EQ(s.focused_app_id(), "other");
  executa_text(*e_, "bé% x");
  EXPECT_EQ(wt::wait_for_bytes(out, got.size() + 3).substr(got.size()), "bé");
  EXPECT_EQ(s.focused_app_id(), "padixexec");
  EXPECT_NE(s.tree().find("\"fullscreen_mode\": 1"), std::string::npos) << s.tree();
  EXPECT_EQ(wt::read_file(other_out), "");
  EXPECT_TRUE(fp.dialogs.boxes.empty());
}

}  // namespace
}  // namespace padix
