// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Opening a document for the user through a real opener program standing in for xdg-open: what
// counts as "it could not be shown", a slow opener included.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <string>

#include "unit/app/app_fixture.h"
#include "app/desktop_open.h"
#include "platform/posix/posix_processes.h"

namespace padix::app {
namespace {

namespace fs = std::filesystem;

TEST(DesktopOpen, WhatCountsAsAFailure) {
  const struct {
    int code, after_ms;
    bool failed;
  } cases[] = {
      {0, 0, false},     {0, 60000, false},  // handed on, at once or after a slow start
      {3, 100, true},    {3, 8000, true},    // no application, quick or slow
      {2, 7000, true},   {1, 0, true},       // no such file; bad arguments
      {4, 200, true},    {127, 50, true},    // the application failed at once
      {4, 8000, false},  {1 + 128, 9000, false},  // the browser it waited for ended later
  };
  for (const auto& c : cases)
    EXPECT_EQ(opening_failed(c.code, c.after_ms), c.failed) << c.code << " after " << c.after_ms << " ms";
}

// A script standing in for xdg-open, taking its time.
class SlowOpener : public ::testing::Test {
 protected:
  SlowOpener() {
    qt();
    dir_ = fs::temp_directory_path() / ("padix-opener-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    processes_.opener = (dir_ / "xdg-open").string();
  }
  ~SlowOpener() override { fs::remove_all(dir_); }
  // Opens a document with an opener that ends with `code` after `seconds`, and runs the event
  // loop until the window has seen it end.
  bool failed_after(int seconds, int code) {
    const fs::path ended = dir_ / "ended";
    std::ofstream(dir_ / "xdg-open") << "#!/bin/sh\nsleep " << seconds << "\ntouch '" << ended.string()
                                     << "'\nexit " << code << "\n";
    fs::permissions(dir_ / "xdg-open", fs::perms::owner_all);
    QWidget owner;
    bool failed = false;
    obre_per_a_l_usuari(&owner, processes_, "/tmp/manual.html", [&] { failed = true; });
    QElapsedTimer t;
    t.start();
    while (!fs::exists(ended) && t.elapsed() < 30000) QApplication::processEvents(QEventLoop::AllEvents, 50);
    // Past the start the window looks once a second.
    const qint64 until = t.elapsed() + 3000;
    while (!failed && t.elapsed() < until) QApplication::processEvents(QEventLoop::AllEvents, 50);
    fs::remove(ended);
    return failed;
  }
  fs::path dir_;
  platform::posix::PosixProcesses processes_;
};

TEST_F(SlowOpener, ASlowOpenerThatFindsNoApplicationIsReported) { EXPECT_TRUE(failed_after(6, 3)); }

TEST_F(SlowOpener, ABrowserClosedAfterTheStartIsNoFailure) {
  EXPECT_FALSE(failed_after(6, 4));
  EXPECT_TRUE(failed_after(0, 4)) << "failing at once is a failure";
}

}  // namespace
}  // namespace padix::app
