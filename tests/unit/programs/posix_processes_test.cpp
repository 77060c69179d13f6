// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The real process backend: no shell between the template and the program, children reaped.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/posix/posix_processes.h"
#include "unit/files/temp_dir.h"

namespace padix {
namespace {

namespace fs = std::filesystem;
using platform::ShowState;
using platform::posix::PosixProcesses;
using testing::read_all;
using testing::TempDir;

// Waits up to ten seconds for a condition.
template <typename F>
bool eventually(F f) {
  for (int i = 0; i < 1000; ++i) {
    if (f()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return f();
}

TEST(PosixProcesses, ArgumentsReachTheProgramUntouchedAndTheChildIsReaped) {
  TempDir d;
  const std::string out = d / "out.txt";
  PosixProcesses procs;
  ASSERT_TRUE(procs.start("sh", {"-c", "printf '%s' \"$1\" > \"$2\"", "sh", "a;b $HOME `x` *", out},
                          ShowState::Normal));
  const pid_t pid = procs.last_pid();
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(eventually([&] { return read_all(out) == "a;b $HOME `x` *"; })) << read_all(out);
  // Reaped: neither running nor a zombie.
  EXPECT_TRUE(eventually([&] { return !fs::exists("/proc/" + std::to_string(pid)); }));
}

TEST(PosixProcesses, ProgramThatDoesNotExistCannotStart) {
  PosixProcesses procs;
  EXPECT_FALSE(procs.start("padix-no-such-program", {}, ShowState::Normal));
  EXPECT_FALSE(procs.start("", {}, ShowState::Normal));
}

TEST(PosixProcesses, DocumentsGoToTheOpenerAndNeverAsOptions) {
  TempDir d;
  const std::string opener = d / "opener";
  const std::string out = d / "args.txt";
  testing::write_all(opener, "#!/bin/sh\nprintf '%s|' \"$@\" > '" + out + "'\n");
  ::chmod(opener.c_str(), 0755);
  PosixProcesses procs;
  procs.opener = opener;
  ASSERT_TRUE(procs.open_document("-rf manual.html"));
  EXPECT_TRUE(eventually([&] { return read_all(out) == "./-rf manual.html|"; })) << read_all(out);
  EXPECT_FALSE(procs.open_document(""));
}

TEST(PosixProcesses, WatchedOpenerTellsWhetherAnApplicationWasFound) {
  TempDir d;
  // xdg-open's answers: 0 handed on, 3 no application for the file.
  for (const auto& [script, code] : {std::pair{"exit 0", 0}, {"exit 3", 3}, {"sleep 0.2; exit 4", 4}}) {
    const std::string opener = d / "opener";
    testing::write_all(opener, std::string("#!/bin/sh\n") + script + "\n");
    ::chmod(opener.c_str(), 0755);
    PosixProcesses procs;
    procs.opener = opener;
    const auto opening = procs.open_document_watched("/tmp/manual.html");
    ASSERT_NE(opening, nullptr) << script;
    ASSERT_TRUE(eventually([&] { return opening->exit_code().has_value(); })) << script;
    EXPECT_EQ(*opening->exit_code(), code) << script;
  }
  PosixProcesses procs;
  procs.opener = d / "no-opener-here";
  EXPECT_EQ(procs.open_document_watched("/tmp/manual.html"), nullptr);
}

}  // namespace
}  // namespace padix
