// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// A private session bus (dbus-daemon) with the stand-in portal on it, for the portal tests.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace padix::platform::wayland {

namespace fs = std::filesystem;

inline std::string read_all(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class PortalKeysTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::printf("[ NOTE     ] the real portal (GNOME, KDE) is not run: no such desktop session here; "
                "this checks the client against a stand-in portal. Not run for want of a GNOME session: "
                "the permission question, the pointer really moving on a monitor, the keysyms typed by "
                "the desktop's layout, a restore token the desktop accepts\n");
  }

  void SetUp() override {
    char tmpl[] = "/tmp/padix-portal-XXXXXX";
    dir_ = ::mkdtemp(tmpl);
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    daemon_ = ::fork();
    if (daemon_ == 0) {
      ::close(fds[0]);
      const std::string fd = "--print-address=" + std::to_string(fds[1]);
      ::execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", "--nopidfile", fd.c_str(),
               static_cast<char*>(nullptr));
      _exit(127);
    }
    ::close(fds[1]);
    char buf[512];
    const ssize_t n = ::read(fds[0], buf, sizeof buf - 1);
    ::close(fds[0]);
    if (n <= 0) GTEST_SKIP() << "not run: dbus-daemon cannot start";
    address_.assign(buf, static_cast<std::size_t>(n));
    while (!address_.empty() && address_.back() == '\n') address_.pop_back();
    log_ = dir_ + "/portal.log";
    token_ = dir_ + "/portal-token";
  }

  void TearDown() override {
    if (portal_ > 0) {
      ::kill(portal_, SIGTERM);
      ::waitpid(portal_, nullptr, 0);
    }
    if (daemon_ > 0) {
      ::kill(daemon_, SIGTERM);
      ::waitpid(daemon_, nullptr, 0);
    }
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  void start_portal(const char* mode, const char* tokens = "token") {
    if (portal_ > 0) {
      ::kill(portal_, SIGTERM);
      ::waitpid(portal_, nullptr, 0);
    }
    std::remove(log_.c_str());
    seen_ = 0;
    portal_ = ::fork();
    if (portal_ == 0) {
      ::setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
      ::execl(PADIX_PORTAL_STANDIN, PADIX_PORTAL_STANDIN, log_.c_str(), mode, tokens, static_cast<char*>(nullptr));
      _exit(127);
    }
    for (int i = 0; i < 1000 && read_all(log_).find("ready") == std::string::npos; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_NE(read_all(log_).find("ready"), std::string::npos);
  }

  // What the stand-in logged since the last call (it keeps its log open: the file stays).
  std::string new_calls() {
    const std::string all = read_all(log_);
    const std::string out = all.substr(std::min(seen_, all.size()));
    seen_ = all.size();
    return out;
  }

  std::string dir_, address_, log_, token_;
  std::size_t seen_ = 0;
  pid_t daemon_ = -1, portal_ = -1;
};

}  // namespace padix::platform::wayland
