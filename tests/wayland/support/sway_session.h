// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// A private sway on its headless backend (with Xwayland), for tests of the Wayland backends.
// sway refuses to run as root: run by root, it runs as an ordinary test user made for it.
// Clients started here run as the test's own user, with the session's environment.
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace padix::waylandtest {

inline constexpr std::chrono::milliseconds kTimeout{15000};

class SwaySession {
 public:
  // Starts sway; skipped() tells why it could not (no sway, no user), so tests can skip.
  SwaySession();
  ~SwaySession();
  SwaySession(const SwaySession&) = delete;
  SwaySession& operator=(const SwaySession&) = delete;

  const std::string& skipped() const { return skipped_; }
  // Absolute path of the compositor's socket, and the Xwayland display (":1").
  const std::string& wayland_display() const { return socket_; }
  const std::string& x_display() const { return x_display_; }
  const std::string& runtime_dir() const { return dir_; }

  // Runs swaymsg with these arguments; its standard output (empty on failure).
  std::string swaymsg(const std::vector<std::string>& args) const;
  // Starts a client with the session's environment (plus `env`, "NAME=value"); its pid. With
  // `as_session_user` it runs as the user sway runs as (Xwayland lets in no other user).
  pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env = {},
              bool as_session_user = false) const;
  // Gives a file or folder (and what it holds) to the user sway runs as.
  void give_to_session_user(const std::string& path) const;
  // Ends a client started here and waits until it is gone.
  void stop(pid_t pid) const;
  // The focused window's app_id (or Xwayland class), "" when none.
  std::string focused_app_id() const;
  // Waits until a window with this app_id is mapped; true when it is.
  bool wait_for_app(const std::string& app_id, std::chrono::milliseconds timeout = kTimeout) const;
  // Waits until no window with this app_id is left.
  bool wait_for_app_gone(const std::string& app_id, std::chrono::milliseconds timeout = kTimeout) const;
  // Where a window's content lies on the screen, found by app_id and, when not empty, title.
  struct Place {
    bool found = false;
    int x = 0, y = 0, width = 0, height = 0;
    bool focused = false;
  };
  Place window(const std::string& app_id, const std::string& title = {}) const;
  // The sway tree as JSON.
  std::string tree() const { return swaymsg({"-t", "get_tree"}); }

 private:
  std::vector<std::string> environment(const std::vector<std::string>& extra) const;
  std::string dir_, socket_, ipc_, x_display_, skipped_;
  pid_t sway_ = -1;
  uid_t uid_ = 0;
  gid_t gid_ = 0;
  mutable std::vector<pid_t> children_;
};

// One compositor for a whole test program: starting sway and Xwayland takes a while.
SwaySession& shared_sway();

// A foot terminal with app_id `app_id` in raw mode whose every byte lands in `out`.
pid_t recording_foot(const SwaySession& s, const std::string& app_id, const std::string& out);

// Waits until the file exists; true when it does.
bool wait_for_file(const std::string& path, std::chrono::milliseconds timeout = kTimeout);
// A file's whole contents; empty when it cannot be read.
std::string read_file(const std::string& path);
// Waits until the file holds at least n bytes; returns what it holds then.
std::string wait_for_bytes(const std::string& path, std::size_t n, std::chrono::milliseconds timeout = kTimeout);

}  // namespace padix::waylandtest
