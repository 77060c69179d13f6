// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// "{|Sona ...}" through the interpreter with the real SDL player on SDL's disk driver: what the
// "device" plays is written to a file.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "common/text.h"
#include "actions/execute_text.h"
#include "real_services.h"

namespace padix::system_test {
namespace {

using Clock = std::chrono::steady_clock;

// The player's device runs at 44.1 kHz stereo: samples of one second, both channels.
constexpr double kDeviceSamplesPerSecond = 44100.0 * 2;

class Sounds : public ::testing::Test {
 protected:
  Sounds() {
    write_wave(folders.path("so.wav"), 22050, 1, 16, 0.5);
    folders.write("trencat.wav", "RIFF, but no sound in it at all");
  }
  // The services with the template's folder holding the sounds.
  std::unique_ptr<RealServices> services() {
    auto s = std::make_unique<RealServices>(folders);
    s->e.tpl().folder = folders.root().string();
    return s;
  }
  Folders folders;
  const std::string device_file = folders.path("device.raw");
};

TEST_F(Sounds, SonaWaitsUntilTheWholeSoundHasPlayed) {
  // One device buffer (1024 frames at 44.1 kHz) is 23.2 ms: 24 ms per buffer is real time.
  ScopedEnv file("SDL_DISKAUDIOFILE", device_file);
  ScopedEnv delay("SDL_DISKAUDIODELAY", "24");
  auto s = services();
  for (const char* text : {"{|Sona SO.WAV}a", "{|Suena SO.WAV }b"}) {
    SCOPED_TRACE(text);
    const auto start = Clock::now();
    executa_text(s->e, text);
    const auto took = Clock::now() - start;
    EXPECT_GE(took, std::chrono::milliseconds(500));
    EXPECT_LT(took, std::chrono::seconds(10));
  }
  EXPECT_EQ(s->typed(), "ab");
  EXPECT_TRUE(s->fp.dialogs.boxes.empty());
  s.reset();  // closing the device flushes its file

  const double expected = 2 * 0.5 * kDeviceSamplesPerSecond;
  EXPECT_NEAR(double(loud_samples(read_file(device_file))), expected, expected * 0.03);
}

TEST_F(Sounds, OtherNamesPlayNothingAndTheTextGoesOn) {
  ScopedEnv file("SDL_DISKAUDIOFILE", device_file);
  auto s = services();
  // Lower-case and mixed-case endings, a missing file and a file that is no sound; then the
  // same sound in upper case, which does play, so the device's file is known to be written.
  executa_text(s->e, "{|Sona so.wav}a{|Sona SO.Wav}b{|Sona NOHI.WAV}c{|Suena TRENCAT.WAV}d"
                     "{|Sona SO.WAV}e");
  EXPECT_EQ(s->typed(), "abcde");
  // The missing file and the broken one say so (without a box in run mode); the others are
  // not sounds SONA plays.
  ASSERT_EQ(s->fp.dialogs.boxes.size(), 2u);
  EXPECT_NE(s->fp.dialogs.boxes[0].text.find("No s'ha trobat el so"), std::string::npos);
  EXPECT_NE(upper(s->fp.dialogs.boxes[0].text).find("NOHI.WAV"), std::string::npos);
  EXPECT_NE(s->fp.dialogs.boxes[1].text.find("No s'ha pogut fer sonar"), std::string::npos);
  EXPECT_NE(upper(s->fp.dialogs.boxes[1].text).find("TRENCAT.WAV"), std::string::npos);
  s.reset();

  const double expected = 0.5 * kDeviceSamplesPerSecond;  // the one sound in upper case
  EXPECT_NEAR(double(loud_samples(read_file(device_file))), expected, expected * 0.03);
}

}  // namespace
}  // namespace padix::system_test
