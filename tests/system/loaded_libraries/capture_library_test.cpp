// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The camera library loaded by name: no library is no camera; the real one reads the source
// asked at each start, gives 640 x 480 pictures and saves a still.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/capturelib/capture_library.h"
#include "support/synthetic_sheet.h"

namespace padix {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const std::string kLibrary = std::string(PADIX_BIN_DIR) + "/../lib/libpadixcapture.so";

bool wait_for_frame(platform::Capture& c, platform::Frame& f) {
  const auto until = Clock::now() + std::chrono::seconds(10);
  while (!c.frame(f)) {
    if (Clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

TEST(CaptureLibrary, WithoutTheLibraryThereIsNoCamera) {
  int asked = 0;
  platform::CaptureLibrary c([&] { ++asked; return std::string("0"); }, "/nonexistent/libpadixcapture.so");
  EXPECT_FALSE(c.loaded()) << "nothing is loaded before a start";
  EXPECT_FALSE(c.start());
  EXPECT_FALSE(c.is_open());
  platform::Frame f;
  EXPECT_FALSE(c.frame(f));
  EXPECT_FALSE(c.save_frame_bmp("/tmp/never.bmp"));
  c.stop();
  EXPECT_EQ(asked, 0) << "without the library no source is asked for";
}

TEST(CaptureLibrary, ALibraryWithoutItsCallsIsNoCamera) {
  // Another of the program's libraries, which lacks the two calls.
  platform::CaptureLibrary c([] { return std::string("0"); },
                             std::string(PADIX_BIN_DIR) + "/../lib/libtauleta.so");
  EXPECT_FALSE(c.start());
  EXPECT_FALSE(c.loaded());
}

TEST(CaptureLibrary, ReadsTheSourceAskedAtEachStart) {
  const std::string dir = fs::temp_directory_path() / ("padix-capture-" + std::to_string(getpid()));
  fs::create_directories(dir);
  test_video::Guio g;
  g.punts = {{60, 60}};
  g.amplada = 320;
  g.alcada = 240;
  const test_video::Video video = test_video::fes_video(dir + "/sheet.avi", g);

  std::string source = dir + "/missing.avi";
  platform::CaptureLibrary c([&] { return source; }, kLibrary);
  EXPECT_FALSE(c.start()) << "a source that does not open";
  EXPECT_TRUE(c.loaded());
  EXPECT_EQ(c.loaded_from(), kLibrary);

  source = video.path;
  ASSERT_TRUE(c.start()) << "the changed setting is taken at the next start";
  EXPECT_TRUE(c.is_open());
  platform::Frame f;
  ASSERT_TRUE(wait_for_frame(c, f));
  EXPECT_EQ(f.width, 640);
  EXPECT_EQ(f.height, 480);
  EXPECT_EQ(f.rgb.size(), 640u * 480u * 3u);
  const std::string still = dir + "/tmp.bmp";
  ASSERT_TRUE(c.save_frame_bmp(still));
  std::ifstream bmp(still, std::ios::binary);
  char magic[2] = {};
  bmp.read(magic, 2);
  EXPECT_EQ(std::string(magic, 2), "BM");
  c.stop();
  EXPECT_FALSE(c.is_open());
  fs::remove_all(dir);
}

}  // namespace
}  // namespace padix
