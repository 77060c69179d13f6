// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Windows through the foreign-toplevel list and the virtual pointer, against real foot windows
// on a private headless sway.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <unistd.h>

#include "actions/key_sequence.h"
#include "platform/wayland/wayland_connection.h"
#include "platform/wayland/wayland_keys_windows.h"
#include "platform/wayland/wayland_pointer.h"
#include "wayland/support/sway_session.h"

namespace padix {
namespace {

using platform::MouseButton;
using platform::WindowCommand;
using platform::WindowId;
using platform::wayland::WaylandConnection;
using platform::wayland::WaylandKeysAndWindows;
using platform::wayland::WaylandPointer;
namespace wt = waylandtest;

class WaylandWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!wt::shared_sway().skipped().empty()) GTEST_SKIP() << "not run: " << wt::shared_sway().skipped();
    wt::SwaySession& s = wt::shared_sway();
    // A workspace of our own, so windows of other tests do not share the screen.
    s.swaymsg({"workspace", "windows"});
    connection_ = std::make_unique<WaylandConnection>(s.wayland_display());
    keys_ = std::make_unique<WaylandKeysAndWindows>(*connection_);
    pointer_ = std::make_unique<WaylandPointer>(*connection_);
    for (const char* app : {"winleft", "winright"}) {
      const std::string out = s.runtime_dir() + "/" + app + ".bytes";
      std::remove(out.c_str());
      pids_.push_back(wt::recording_foot(s, app, out));
      ASSERT_TRUE(s.wait_for_app(app));
      ASSERT_TRUE(wt::wait_for_file(out));
    }
  }

  void TearDown() override {
    for (pid_t p : pids_) wt::shared_sway().stop(p);
    for (const char* app : {"winleft", "winright"}) wt::shared_sway().wait_for_app_gone(app);
  }

  WindowId id_of(const std::string& title) {
    for (const auto& w : keys_->top_level_windows())
      if (w.title == title) return w.id;
    return platform::kNoWindow;
  }

  std::string bytes_of(const std::string& app, std::size_t n) {
    return wt::wait_for_bytes(wt::shared_sway().runtime_dir() + "/" + app + ".bytes", n);
  }

  std::vector<pid_t> pids_;
  std::unique_ptr<WaylandConnection> connection_;
  std::unique_ptr<WaylandKeysAndWindows> keys_;
  std::unique_ptr<WaylandPointer> pointer_;
};

TEST_F(WaylandWindows, ListedActivatedByTitleAndKeysFollow) {
  wt::SwaySession& s = wt::shared_sway();
  ASSERT_TRUE(keys_->windows_known());
  const WindowId left = id_of("winleft"), right = id_of("winright");
  ASSERT_NE(left, platform::kNoWindow);
  ASSERT_NE(right, platform::kNoWindow);
  EXPECT_EQ(keys_->app_id(left), "winleft");
  EXPECT_EQ(keys_->window_title(right), "winright");
  EXPECT_EQ(keys_->foreground_window(), right);  // the newest has the focus

  EXPECT_TRUE(keys_->take_changes());  // the windows that opened
  EXPECT_FALSE(keys_->take_changes());

  ASSERT_TRUE(keys_->activate_by_title("winleft"));
  EXPECT_EQ(s.focused_app_id(), "winleft");
  EXPECT_EQ(keys_->foreground_window(), left);
  EXPECT_TRUE(keys_->has_focus(left));
  EXPECT_FALSE(keys_->has_focus(right));
  EXPECT_TRUE(keys_->take_changes());  // the activation
  ASSERT_TRUE(keys_->send_keys(parse_key_sequence("esquerra")));
  EXPECT_EQ(bytes_of("winleft", 8), "esquerra");

  EXPECT_FALSE(keys_->activate_by_title("winle"));  // exact titles only
  ASSERT_TRUE(keys_->request_activation(right));
  for (int i = 0; i < 500 && !keys_->has_focus(right); ++i) wt::wait_for_file("/nonexistent", std::chrono::milliseconds(10));
  EXPECT_TRUE(keys_->has_focus(right));
  ASSERT_TRUE(keys_->send_keys(parse_key_sequence("dreta")));
  EXPECT_EQ(bytes_of("winright", 5), "dreta");
  EXPECT_EQ(bytes_of("winleft", 8), "esquerra");
}

// Wayland names no process for a window: the windows with the program's own app_id are listed
// as this process's, so they never pass for a launched program's.
TEST_F(WaylandWindows, OwnAppIdWindowsAreListedAsThisProcess) {
  WaylandConnection c(wt::shared_sway().wayland_display());
  WaylandKeysAndWindows own(c, "winleft");
  int left = -1, right = -1;
  for (const auto& w : own.top_level_windows()) {
    if (w.app_id == "winleft") left = w.pid;
    if (w.app_id == "winright") right = w.pid;
  }
  EXPECT_EQ(left, static_cast<int>(::getpid()));
  EXPECT_EQ(right, 0);
}

// "% x" gives the window the whole screen, "% r" gives it back, "% c" closes it. sway has no
// maximised state: the window goes full screen there.
TEST_F(WaylandWindows, WindowMenuCommands) {
  wt::SwaySession& s = wt::shared_sway();
  const WindowId left = id_of("winleft");
  ASSERT_NE(left, platform::kNoWindow);
  // The window's width in the tree: the first "rect" of its node.
  auto whole_screen = [&] {
    const std::string t = s.tree();
    const std::size_t node = t.rfind("\"id\":", t.find("\"app_id\": \"winleft\""));
    const std::size_t width = t.find("\"width\":", t.find("\"rect\":", node));
    return std::atoi(t.c_str() + width + 8) == 1280;
  };
  EXPECT_FALSE(whole_screen());
  for (int round = 0; round < 2; ++round) {  // the second time without the wait for a maximise
    EXPECT_TRUE(keys_->window_command(left, WindowCommand::Maximize));
    EXPECT_TRUE(whole_screen()) << s.tree();
    EXPECT_TRUE(keys_->window_command(left, WindowCommand::Restore));
    EXPECT_FALSE(whole_screen());
    EXPECT_EQ(s.focused_app_id(), "winleft");
  }
  EXPECT_TRUE(keys_->window_command(left, WindowCommand::Close));
  for (int i = 0; i < 500 && id_of("winleft") != platform::kNoWindow; ++i) wt::wait_for_file("/nonexistent", std::chrono::milliseconds(10));
  EXPECT_EQ(id_of("winleft"), platform::kNoWindow);
  EXPECT_FALSE(keys_->window_command(left, WindowCommand::Maximize));  // gone
}

// Clicks land where the pointer was moved: a click in the left half focuses the left window.
TEST_F(WaylandWindows, PointerMovesAndClicks) {
  wt::SwaySession& s = wt::shared_sway();
  const platform::Point size = pointer_->screen_size();
  EXPECT_EQ(size, (platform::Point{1280, 800}));
  ASSERT_EQ(s.focused_app_id(), "winright");
  pointer_->move_to({size.x / 4, size.y / 2});
  EXPECT_EQ(pointer_->position(), (platform::Point{size.x / 4, size.y / 2}));
  pointer_->button(MouseButton::Left, true);
  pointer_->button(MouseButton::Left, false);
  for (int i = 0; i < 500 && s.focused_app_id() != "winleft"; ++i) wt::wait_for_file("/nonexistent", std::chrono::milliseconds(10));
  EXPECT_EQ(s.focused_app_id(), "winleft");
  pointer_->move_to({size.x * 3 / 4, size.y / 2});
  pointer_->button(MouseButton::Left, true);
  pointer_->button(MouseButton::Left, false);
  for (int i = 0; i < 500 && s.focused_app_id() != "winright"; ++i) wt::wait_for_file("/nonexistent", std::chrono::milliseconds(10));
  EXPECT_EQ(s.focused_app_id(), "winright");
  pointer_->move_to({-50, 99999});  // kept on the screen
  EXPECT_EQ(pointer_->position(), (platform::Point{0, size.y - 1}));
}

}  // namespace
}  // namespace padix
