// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The real process backend follows a launch: its own process, its children, and a child left
// behind by a launcher that exited (kept under this program and reaped when it ends).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "platform/posix/posix_processes.h"

namespace padix::platform::posix {
namespace {

using namespace std::chrono_literals;

bool eventually(const std::function<bool()>& cond) {
  const auto end = std::chrono::steady_clock::now() + 10s;
  while (std::chrono::steady_clock::now() < end) {
    if (cond()) return true;
    std::this_thread::sleep_for(10ms);
  }
  return cond();
}

// The process state letter of pid, '?' when there is none.
char state_of(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(f, line)) return '?';
  const auto close = line.rfind(')');
  return close == std::string::npos || close + 2 >= line.size() ? '?' : line[close + 2];
}

TEST(LaunchTree, ALaunchersOrphanBelongsToItsLaunchAndIsReapedWhenItEnds) {
  PosixProcesses p;
  const std::string pidfile = testing::TempDir() + "/orphan.pid";
  std::remove(pidfile.c_str());
  // The launcher starts the "real program" in the background, notes its pid and exits.
  ASSERT_TRUE(p.start("/bin/sh", {"-c", "sleep 30 & echo $! > " + pidfile + "; exit 0"}, ShowState::Normal));
  const int root = p.last_started();
  ASSERT_GT(root, 0);
  pid_t orphan = 0;
  ASSERT_TRUE(eventually([&] {
    std::ifstream in(pidfile);
    return static_cast<bool>(in >> orphan) && orphan > 0;
  }));
  // The launcher has gone; its child now lives under this program.
  ASSERT_TRUE(eventually([&] { return state_of(root) == '?'; }));
  EXPECT_TRUE(p.in_launch(orphan, root));
  EXPECT_TRUE(p.launch_running(root));
  EXPECT_FALSE(p.in_launch(getpid(), root));
  EXPECT_FALSE(p.in_launch(1, root));

  ::kill(orphan, SIGTERM);
  EXPECT_TRUE(eventually([&] { return !p.launch_running(root); }));
  // Reaped, not left a zombie.
  EXPECT_TRUE(eventually([&] {
    p.launch_running(root);
    return state_of(orphan) == '?';
  })) << state_of(orphan);
}

TEST(LaunchTree, ChildrenOfAProgramStillRunningBelongToIt) {
  PosixProcesses p;
  const std::string pidfile = testing::TempDir() + "/child.pid";
  std::remove(pidfile.c_str());
  ASSERT_TRUE(p.start("/bin/sh", {"-c", "sleep 30 & echo $! > " + pidfile + "; wait"}, ShowState::Normal));
  const int root = p.last_started();
  pid_t child = 0;
  ASSERT_TRUE(eventually([&] {
    std::ifstream in(pidfile);
    return static_cast<bool>(in >> child) && child > 0;
  }));
  EXPECT_TRUE(p.in_launch(child, root));
  EXPECT_TRUE(p.in_launch(root, root));
  // Another program's process is not part of it.
  PosixProcesses other;
  ASSERT_TRUE(other.start("/bin/sleep", {"30"}, ShowState::Normal));
  EXPECT_FALSE(p.in_launch(other.last_started(), root));
  ::kill(child, SIGTERM);
  ::kill(other.last_started(), SIGTERM);
  EXPECT_TRUE(eventually([&] { return !p.launch_running(root); }));
}

}  // namespace
}  // namespace padix::platform::posix
