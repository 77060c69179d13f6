// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The sound preview library loaded by name: no library plays nothing; the real one plays a
// wave to SDL's disk driver and stops when asked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/previewlib/preview_library.h"
#include "support/audio_files.h"

namespace padix {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

TEST(PreviewLibrary, WithoutTheLibraryNothingPlays) {
  platform::PreviewLibrary preview("/nonexistent/libpadixpreview.so");
  EXPECT_FALSE(preview.loaded()) << "nothing is loaded before a play";
  EXPECT_FALSE(preview.play("/tmp/anything.wav"));
  EXPECT_FALSE(preview.playing());
  preview.stop();
  EXPECT_FALSE(preview.loaded());
}

TEST(PreviewLibrary, PlaysThroughTheLoadedLibraryUntilStopped) {
  const std::string dir = fs::temp_directory_path() / ("padix-preview-lib-" + std::to_string(getpid()));
  fs::create_directories(dir);
  test_audio::write_wave(dir + "/long.wav", 22050, 1, 16, 3.0);
  test_audio::ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  test_audio::ScopedEnv file("SDL_DISKAUDIOFILE", dir + "/device.raw");
  test_audio::ScopedEnv delay("SDL_DISKAUDIODELAY", "24");
  {
    platform::PreviewLibrary preview(std::string(PADIX_BIN_DIR) + "/../lib/libpadixpreview.so");
    ASSERT_TRUE(preview.play(dir + "/long.wav"));
    EXPECT_TRUE(preview.loaded());
    EXPECT_TRUE(preview.playing());
    std::this_thread::sleep_for(300ms);
    preview.stop();
    EXPECT_FALSE(preview.playing());
  }
  EXPECT_GT(test_audio::loud_samples(test_audio::read_file(dir + "/device.raw")), 0u);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace padix
