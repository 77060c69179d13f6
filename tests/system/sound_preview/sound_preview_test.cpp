// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The media picker's sound preview through SDL2_mixer on SDL's disk driver: it plays without
// holding the caller, stops when asked, and refuses what is not a sound.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/sdl/sdl_preview.h"
#include "support/audio_files.h"

namespace padix {
namespace {

using namespace std::chrono_literals;
using test_audio::ScopedEnv;
namespace fs = std::filesystem;

class Preview : public ::testing::Test {
 protected:
  Preview() {
    char tmpl[] = "/tmp/padix-preview-XXXXXX";
    dir = mkdtemp(tmpl);
    test_audio::write_wave(dir + "/long.wav", 22050, 1, 16, 3.0);
    std::ofstream(dir + "/broken.wav") << "RIFF, and nothing more";
  }
  ~Preview() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  std::string dir;
};

TEST_F(Preview, PlaysInTheBackgroundUntilStopped) {
  ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  ScopedEnv file("SDL_DISKAUDIOFILE", dir + "/device.raw");
  ScopedEnv delay("SDL_DISKAUDIODELAY", "24");  // real time
  platform::SdlPreview preview;
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(preview.play(dir + "/long.wav"));
  // Three seconds of sound, yet play() is back at once.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
  EXPECT_TRUE(preview.playing());
  std::this_thread::sleep_for(300ms);
  EXPECT_TRUE(preview.playing());
  preview.stop();
  EXPECT_FALSE(preview.playing());
  EXPECT_GT(test_audio::loud_samples(test_audio::read_file(dir + "/device.raw")), 0u);
}

TEST_F(Preview, RefusesWhatIsNotASound) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  platform::SdlPreview preview;
  EXPECT_FALSE(preview.play(dir + "/broken.wav"));
  EXPECT_FALSE(preview.play(dir + "/none.wav"));
  EXPECT_FALSE(preview.play(dir));
  EXPECT_FALSE(preview.playing());
  EXPECT_TRUE(preview.play(dir + "/long.wav"));
}

}  // namespace
}  // namespace padix
