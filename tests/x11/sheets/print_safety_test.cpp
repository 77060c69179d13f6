// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The command-line printer over a hostile template and a failing disk: it ends, and a print
// that fails or is killed half-way leaves the old PDF whole.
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

#include "x11/support/x11_harness.h"

namespace padix {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string shell(const std::string& command) {
  std::string out;
  if (FILE* p = ::popen(command.c_str(), "r")) {
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    ::pclose(p);
  }
  return out;
}

std::string pages_of(const std::string& pdf) {
  const std::string info = shell("pdfinfo '" + pdf + "' 2>&1");
  const auto at = info.find("Pages:");
  if (at == std::string::npos) return "unreadable";
  std::istringstream in(info.substr(at + 6));
  std::string n;
  in >> n;
  return n;
}

class PrintSafety : public ::testing::Test {
 protected:
  void SetUp() override {
    static int n = 0;
    dir_ = x11test::temp_dir() + "/print" + std::to_string(++n);
    fs::create_directories(dir_);
    // 60 bytes that claim 32767 pages (an old-layout template without areas).
    std::ofstream(dir_ + "/PAGINES.PXW", std::ios::binary)
        << " 1 \r\n 0 \r\n\r\n 0 \r\n\"\"\r\n 0 \r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n 32767 \r\n 0 \r\n";
    // The old PDF, printed from a one-page template.
    std::ofstream(dir_ + "/UNA.PXW", std::ios::binary)
        << " 1 \r\n 0 \r\n\r\n 0 \r\n\"\"\r\n 0 \r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n 1 \r\n 0 \r\n";
    pdf_ = dir_ + "/sheet.pdf";
    const std::string out = print("UNA.PXW");
    ASSERT_NE(out.find("rc=0"), std::string::npos) << out;
    ASSERT_EQ(pages_of(pdf_), "1");
    old_ = x11test::read_file(pdf_);
  }
  std::string padix() const { return std::string(PADIX_BIN_DIR) + "/padix"; }
  std::string print(const std::string& tpl, const std::string& before = "") {
    return shell(before + "env -u DISPLAY '" + padix() + "' --print-pdf '" + pdf_ + "' '" + dir_ +
                 "/" + tpl + "' 2>&1; echo rc=$?");
  }
  std::string dir_, pdf_, old_;
};

TEST_F(PrintSafety, TheLargestPageCountPrintsEveryPageAndEnds) {
  const std::string out = print("PAGINES.PXW", "ulimit -v 4000000; ");
  EXPECT_NE(out.find("rc=0"), std::string::npos) << out;
  EXPECT_EQ(pages_of(pdf_), "32767");
}

TEST_F(PrintSafety, AFailedWriteSaysSoAndKeepsTheOldPdf) {
  // Files may not grow past 64 KiB (a full disk as the writer meets it); the signal for it is
  // ignored, so the write itself fails.
  const std::string out = print("PAGINES.PXW", "ulimit -f 64; trap '' XFSZ; ");
  EXPECT_EQ(out.find("rc=0"), std::string::npos) << out;
  EXPECT_NE(out.find("sheet.pdf cannot be written"), std::string::npos) << out;
  EXPECT_EQ(x11test::read_file(pdf_), old_) << "the old PDF was damaged";
  // A folder that does not exist: no file, a message, a failure.
  pdf_ = dir_ + "/no/such/folder/x.pdf";
  const std::string missing = print("UNA.PXW");
  EXPECT_EQ(missing.find("rc=0"), std::string::npos) << missing;
  EXPECT_NE(missing.find("cannot be written"), std::string::npos) << missing;
}

TEST_F(PrintSafety, KilledHalfWayTheOldPdfIsLeftWhole) {
  const std::vector<std::string> argv{padix(), "--print-pdf", pdf_, dir_ + "/PAGINES.PXW"};
  const pid_t pid = x11test::spawn(argv, {"DISPLAY="});
  std::this_thread::sleep_for(500ms);
  ::kill(pid, SIGKILL);
  x11test::wait_exit(pid);
  // Killed before it was done the old file is there as it was; done already, the new one is
  // whole. Never a broken PDF.
  const std::string now = x11test::read_file(pdf_);
  if (now != old_) {
    EXPECT_EQ(pages_of(pdf_), "32767") << "a killed print left a broken PDF";
  }
  // The next print is not hindered by what the killed one left.
  const std::string out = print("UNA.PXW");
  EXPECT_NE(out.find("rc=0"), std::string::npos) << out;
  EXPECT_EQ(pages_of(pdf_), "1");
}

}  // namespace
}  // namespace padix
