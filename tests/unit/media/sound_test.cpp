// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Wave playback through SDL2's disk audio driver: what reaches the "device" is a file.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <thread>

#include "media_env.h"
#include "platform/sdl/audio_out.h"
#include "platform/sdl/sdl_sound.h"

namespace padix::platform {
namespace {

using test_audio::ScopedEnv;
using Clock = std::chrono::steady_clock;

// The sound device opens at 44.1 kHz stereo, 16 bits.
constexpr double kDeviceSamplesPerSecond = 44100.0 * 2;

using test_audio::loud_samples;

class SoundTest : public ::testing::Test {
 protected:
  std::string path(const char* name) const { return dir_.filePath(name).toStdString(); }
  QTemporaryDir dir_;
};

TEST_F(SoundTest, ReturnsOnlyWhenTheWholeSoundHasPlayed) {
  const std::string wave = path("half_second.wav");
  test_audio::write_wave(wave, 22050, 1, 16, 0.5);
  const std::string device_file = path("device.raw");
  // One device buffer (1024 frames at 44.1 kHz) is 23.2 ms: 24 ms per buffer is real time.
  ScopedEnv file("SDL_DISKAUDIOFILE", device_file);
  ScopedEnv delay("SDL_DISKAUDIODELAY", "24");

  auto sound = std::make_unique<SdlSound>();
  const auto start = Clock::now();
  EXPECT_TRUE(sound->play_wave(wave));
  const auto took = Clock::now() - start;
  EXPECT_GE(took, std::chrono::milliseconds(500));
  EXPECT_LT(took, std::chrono::seconds(5));
  sound.reset();  // closing the device flushes its file

  const double expected = 0.5 * kDeviceSamplesPerSecond;
  EXPECT_NEAR(static_cast<double>(loud_samples(test_audio::read_file(device_file))), expected,
              expected * 0.03);
}

TEST_F(SoundTest, ConvertsEveryWaveFormatToTheDevice) {
  const struct {
    int rate, channels, bits;
    double seconds;
  } formats[] = {{11025, 2, 8, 0.4}, {48000, 2, 16, 0.3}, {8000, 1, 8, 0.3}, {44100, 1, 16, 0.2}};
  for (const auto& f : formats) {
    SCOPED_TRACE(testing::Message() << f.rate << " Hz, " << f.channels << " ch, " << f.bits << " bit");
    const std::string wave = path("w.wav");
    test_audio::write_wave(wave, f.rate, f.channels, f.bits, f.seconds);
    const std::string device_file = path("device.raw");
    ScopedEnv file("SDL_DISKAUDIOFILE", device_file);
    {
      SdlSound sound;
      EXPECT_TRUE(sound.play_wave(wave));
    }
    const double expected = f.seconds * kDeviceSamplesPerSecond;
    EXPECT_NEAR(static_cast<double>(loud_samples(test_audio::read_file(device_file))), expected,
                expected * 0.03);
  }
}

TEST_F(SoundTest, ABadFileIsRefusedAndTheNextSoundStillPlays) {
  const std::string good = path("good.wav");
  test_audio::write_wave(good, 22050, 1, 16, 0.1);
  std::string wave = test_audio::read_file(good);
  const struct {
    const char* name;
    std::string bytes;
  } bad[] = {
      {"empty.wav", ""},
      {"text.wav", "this is not a sound at all, just some words in a file"},
      {"riff_only.wav", wave.substr(0, 12)},
      {"no_data.wav", wave.substr(0, 36)},
      {"wrong_format.wav", [&] {
         std::string w = wave;
         w[20] = 0x55;  // a format code SDL does not know
         return w;
       }()},
  };
  SdlSound sound;
  for (const auto& b : bad) {
    const std::string p = path(b.name);
    std::ofstream(p, std::ios::binary) << b.bytes;
    EXPECT_FALSE(sound.play_wave(p)) << b.name;
  }
  EXPECT_FALSE(sound.play_wave(path("missing.wav")));
  EXPECT_FALSE(sound.play_wave(dir_.path().toStdString()));
  EXPECT_FALSE(sound.play_wave("/dev/zero"));
  EXPECT_TRUE(sound.play_wave(good));
}

// The speech library streams its samples in pieces; a piece may end inside a frame.
TEST_F(SoundTest, SamplesWrittenInPiecesOfAnySizeAllReachTheDevice) {
  const std::string device_file = path("device.raw");
  ScopedEnv file("SDL_DISKAUDIOFILE", device_file);
  std::string pcm;
  for (int i = 0; i < 22050 / 5; ++i) {  // 0.2 s of 16-bit stereo at 22050 Hz
    const std::int16_t frame[2] = {static_cast<std::int16_t>((i / 50) % 2 ? 7000 : -7000), 5000};
    pcm.append(reinterpret_cast<const char*>(frame), sizeof frame);
  }
  {
    sdl::AudioOut out;
    ASSERT_TRUE(out.open());
    ASSERT_TRUE(out.begin({AUDIO_S16SYS, 2, 22050}));
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(pcm.data());
    for (std::size_t at = 0; at < pcm.size(); at += 3)
      ASSERT_TRUE(out.write(bytes + at, std::min<std::size_t>(3, pcm.size() - at)));
    EXPECT_TRUE(out.finish());
  }
  const double expected = 0.2 * kDeviceSamplesPerSecond;
  EXPECT_NEAR(static_cast<double>(loud_samples(test_audio::read_file(device_file))), expected,
              expected * 0.03);
}

TEST_F(SoundTest, AStopEndsPlaybackEarly) {
  const std::string device_file = path("device.raw");
  ScopedEnv file("SDL_DISKAUDIOFILE", device_file);
  ScopedEnv delay("SDL_DISKAUDIODELAY", "24");  // real time
  const std::string pcm(44100 * 2 * 2 * 3, '\x40');  // 3 s, loud
  std::atomic<bool> stop{false};
  sdl::AudioOut out;
  ASSERT_TRUE(out.open());
  std::thread stopper([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    stop = true;
  });
  const auto start = Clock::now();
  EXPECT_FALSE(out.play({AUDIO_S16SYS, 2, 44100}, reinterpret_cast<const std::uint8_t*>(pcm.data()),
                        pcm.size(), &stop));
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(2500));
  stopper.join();
}

// Without any usable output (here: a driver that does not exist) playing fails at once
// instead of waiting for a device. A child process, so that SDL starts from scratch.
TEST_F(SoundTest, NoSoundOutputGivesFalseWithoutHanging) {
  const std::string good = path("good.wav");
  test_audio::write_wave(good, 22050, 1, 16, 0.1);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
        SdlSound sound;
        std::_Exit(sound.play_wave(good) ? 1 : 0);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace padix::platform
