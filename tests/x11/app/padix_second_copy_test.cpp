// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// One Padix per desktop session: a second copy hands its template to the running one and ends;
// a copy on another display of the same user runs on its own.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "common/text.h"
#include "x11/app/padix_program.h"

namespace padix {
namespace {

namespace fs = std::filesystem;
using namespace x11test;
using namespace std::chrono_literals;

bool ended_with_0(int status) { return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0; }

TEST_F(PadixProgram, ASecondCopyHandsItsTemplateToTheRunningOneAndEnds) {
  start({});
  dismiss_device_message();  // the editor keeps its box
  const pid_t first = padix_;
  ASSERT_TRUE(wait_until([&] { return read_file(captions_).find("Padix\ttitle\t") != std::string::npos; }));

  const std::string tpl = write_template();
  start({tpl});  // as a double click on the template does
  const pid_t second = padix_;
  padix_ = first;
  EXPECT_TRUE(ended_with_0(wait_exit(second))) << "the second copy did not end by itself";
  EXPECT_TRUE(running(first));

  // The running copy runs the template: its start program opens and the tablet types into it.
  ASSERT_NE(wait_for_window(target_title_), 0u) << "the handed template was not run";
  ASSERT_TRUE(wait_until([&] { return fs::exists(out_); }));
  const Captions c = wait_for_tablet();
  EXPECT_EQ(c.at({"Padix", "title"}), "Padix - " + fs::path(tpl).filename().string());
  const Window padix = wait_for_window(c.at({"Padix", "title"}));
  ASSERT_NE(padix, 0u);
  click_tablet(padix, c.at({"Tauvirt", "square"}), 30, 30);
  EXPECT_EQ(typed_after(5), "hola ");

  // Without a template a second copy only brings the running one forward.
  start({});
  const pid_t third = padix_;
  padix_ = first;
  EXPECT_TRUE(ended_with_0(wait_exit(third)));
  EXPECT_EQ(find_window("Padix"), 0u) << "a second copy showed the \"already running\" box";
}

TEST_F(PadixProgram, ASecondCopyWaitingForAnAnswerEndsAtOnceOnSigterm) {
  // A running copy that holds the lock and takes the connection but never answers.
  std::string key = "x" + session().display_name();
  std::replace(key.begin(), key.end(), ':', '_');
  const std::string lock = dir_ + "/runtime/padix-" + key + ".lock";
  const int lock_fd = ::open(lock.c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(lock_fd, 0);
  ASSERT_EQ(::flock(lock_fd, LOCK_EX | LOCK_NB), 0);
  const std::string sock = dir_ + "/runtime/padix-" + key + ".sock";
  const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", sock.c_str());
  ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(::listen(server, 4), 0);

  start({write_template()});
  std::this_thread::sleep_for(700ms);  // connected and waiting for the answer
  ASSERT_TRUE(running(padix_));
  const auto killed = std::chrono::steady_clock::now();
  ::kill(padix_, SIGTERM);
  const int status = wait_exit(padix_, 5s);
  EXPECT_LT(std::chrono::steady_clock::now() - killed, 1s) << "the second copy kept waiting";
  EXPECT_TRUE(status != -1 && WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
  if (status != -1) padix_ = -1;
  ::close(server);
  ::close(lock_fd);
}

// A second X server for the same user, as a second seat or a remote session gives.
class OtherDisplay {
 public:
  OtherDisplay() {
    for (int n = 150 + getpid() % 400; n < 990 && pid_ < 0; n += 7) {
      if (fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) || fs::exists("/tmp/.X" + std::to_string(n) + "-lock"))
        continue;
      name_ = ":" + std::to_string(n);
      pid_ = spawn({"Xvfb", name_, "-nolisten", "tcp", "-screen", "0", "800x600x24"});
      if (!wait_until([&] { return fs::exists("/tmp/.X11-unix/X" + std::to_string(n)); }, 10s)) {
        stop(pid_);
        pid_ = -1;
      }
    }
  }
  ~OtherDisplay() {
    if (pid_ > 0) stop(pid_);
  }
  const std::string& name() const { return name_; }
  bool ok() const { return pid_ > 0; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

TEST_F(PadixProgram, TwoDisplaysOfOneUserEachRunTheirOwnCopy) {
  OtherDisplay other;
  ASSERT_TRUE(other.ok()) << "no second X server could be started";
  start({});
  dismiss_device_message();
  const pid_t first = padix_;
  ASSERT_TRUE(wait_until([&] { return read_file(captions_).find("Padix\ttitle\t") != std::string::npos; }));

  // Same user, same runtime folder, another display.
  start({}, {}, {"DISPLAY=" + other.name(), "PADIX_DUMP_CAPTIONS=" + dir_ + "/other-captions.txt"});
  const pid_t second = padix_;
  padix_ = first;
  // It takes the lock of its own display (a refused copy would have handed over and ended).
  std::string lock = "x" + other.name();
  std::replace(lock.begin(), lock.end(), ':', '_');
  EXPECT_TRUE(wait_until([&] { return fs::exists(dir_ + "/runtime/padix-" + lock + ".lock"); }))
      << "the copy on the other display did not take its own lock";
  std::this_thread::sleep_for(2s);
  EXPECT_TRUE(running(second)) << "the copy on the other display was refused";
  EXPECT_TRUE(running(first));
  stop(second);
}

}  // namespace
}  // namespace padix
