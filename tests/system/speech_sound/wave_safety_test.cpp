// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Wave files as a hostile sender makes them, through the real SDL player on SDL's disk driver:
// refused with the reason before SDL sees a sample, never a crash or a runaway; and the good
// codings the player converts itself counted sample by sample at the device.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "real_services.h"

namespace padix::system_test {
namespace {

using Clock = std::chrono::steady_clock;

std::string le(std::uint32_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

// A wave file as written, whatever it claims: `data_claim` is the data chunk's size field.
std::string wave(int coding, int channels, std::uint32_t rate, int bits, const std::string& samples,
                 std::uint32_t data_claim, int block_align = -1) {
  if (block_align < 0) block_align = channels * bits / 8;
  std::string fmt = le(static_cast<std::uint32_t>(coding), 2) + le(static_cast<std::uint32_t>(channels), 2) +
                    le(rate, 4) + le(rate * static_cast<std::uint32_t>(block_align), 4) +
                    le(static_cast<std::uint32_t>(block_align), 2) + le(static_cast<std::uint32_t>(bits), 2);
  std::string body = "WAVEfmt " + le(16, 4) + fmt + "data" + le(data_claim, 4) + samples;
  return "RIFF" + le(static_cast<std::uint32_t>(body.size()), 4) + body;
}

std::string loud16(std::size_t frames, int channels) {
  std::string s;
  for (std::size_t i = 0; i < frames * static_cast<std::size_t>(channels); ++i)
    s += le(i % 2 ? 0x6000 : static_cast<std::uint32_t>(-0x6000) & 0xFFFF, 2);
  return s;
}

class WaveSafety : public ::testing::Test {
 protected:
  std::unique_ptr<RealServices> services() {
    auto s = std::make_unique<RealServices>(folders);
    s->e.tpl().folder = folders.root().string();
    s->sound.on_refused = [this](const std::string& t) { refusals.push_back(t); };
    return s;
  }
  Folders folders;
  const std::string device_file = folders.path("device.raw");
  std::vector<std::string> refusals;
};

TEST_F(WaveSafety, HostileHeadersAreRefusedWithTheirReason) {
  ScopedEnv file("SDL_DISKAUDIOFILE", device_file);
  ScopedEnv delay("SDL_DISKAUDIODELAY", "0");
  const std::string sixteen_k = loud16(8192, 1);
  struct Case {
    const char* name;
    std::string bytes;
    ProblemaSo why;
  } cases[] = {
      // Crashed SDL's resampler.
      {"u1hz.wav", wave(1, 1, 1, 16, sixteen_k, 16384), ProblemaSo::freq_fora},
      // Grew to hundreds of megabytes and froze for minutes.
      {"u2hz.wav", wave(1, 1, 2, 16, loud16(512, 1), 1024), ProblemaSo::freq_fora},
      {"huge.wav", wave(1, 1, 4000000, 16, loud16(512, 1), 1024), ProblemaSo::freq_fora},
      {"nochan.wav", wave(1, 0, 22050, 16, sixteen_k, 16384, 2), ProblemaSo::canals_fora},
      {"manych.wav", wave(1, 200, 22050, 16, sixteen_k, 16384), ProblemaSo::canals_fora},
      {"bits.wav", wave(1, 1, 22050, 12, sixteen_k, 16384, 2), ProblemaSo::bits_fora},
      {"align.wav", wave(1, 2, 22050, 16, sixteen_k, 16384, 60000), ProblemaSo::blocs_incorrectes},
      {"coding.wav", wave(0x55, 1, 22050, 16, sixteen_k, 16384), ProblemaSo::format_desconegut},
      {"empty.wav", wave(1, 1, 22050, 16, "", 0), ProblemaSo::sense_dades},
      {"text.wav", "RIFF, but no sound in it at all", ProblemaSo::no_es_wav},
  };
  auto s = services();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    refusals.clear();
    const std::string path = folders.write(c.name, c.bytes);
    const auto start = Clock::now();
    EXPECT_FALSE(s->sound.play_wave(path));
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(s->sound.last_problem(), c.why);
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_NE(refusals[0].find(path), std::string::npos) << refusals[0];
  }
}

TEST_F(WaveSafety, ADataSizeBeyondTheFileIsCutToTheFile) {
  ScopedEnv file("SDL_DISKAUDIOFILE", device_file);
  ScopedEnv delay("SDL_DISKAUDIODELAY", "0");
  auto s = services();
  // Claims four gigabytes; holds a quarter of a second at 44.1 kHz, so no resampling.
  const std::string path = folders.write("lies.wav", wave(1, 2, 44100, 16, loud16(11025, 2), 0xFFFFFFF0u));
  EXPECT_TRUE(s->sound.play_wave(path));
  s.reset();
  EXPECT_NEAR(double(loud_samples(read_file(device_file))), 22050.0, 22050.0 * 0.03);
}

TEST_F(WaveSafety, CodingsConvertedHereReachTheDeviceWhole) {
  auto bytes_of = [](std::size_t n, std::uint8_t v) { return std::string(n, static_cast<char>(v)); };
  std::string pcm24;
  for (int i = 0; i < 11025; ++i) pcm24 += le(i % 2 ? 0x600000 : 0xA00000, 3);
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"s24.wav", wave(1, 1, 44100, 24, pcm24, static_cast<std::uint32_t>(pcm24.size()))},
      // A-law 0xD5 ^ 0x7F and mu-law 0x80 are loud; a quarter of a second each.
      {"alaw.wav", wave(6, 1, 44100, 8, bytes_of(11025, 0xAA), 11025)},
      {"mulaw.wav", wave(7, 1, 44100, 8, bytes_of(11025, 0x80), 11025)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string device = folders.path(std::string(c.name) + ".raw");
    ScopedEnv file("SDL_DISKAUDIOFILE", device);
    ScopedEnv delay("SDL_DISKAUDIODELAY", "0");
    auto s = services();
    EXPECT_TRUE(s->sound.play_wave(folders.write(c.name, c.bytes)));
    s.reset();
    // Mono on a stereo device: both channels.
    EXPECT_NEAR(double(loud_samples(read_file(device))), 22050.0, 22050.0 * 0.03);
  }
}

TEST_F(WaveSafety, ACheckedAdpcmFileIsDecodedBySdl) {
  ScopedEnv file("SDL_DISKAUDIOFILE", device_file);
  ScopedEnv delay("SDL_DISKAUDIODELAY", "0");
  // IMA ADPCM, mono, 256-byte blocks of 505 samples: each block a 4-byte header (first sample,
  // step index, reserved) and 252 bytes of nibbles.
  std::string blocks;
  for (int b = 0; b < 20; ++b) blocks += le(0, 2) + le(40, 1) + le(0, 1) + std::string(252, '\x73');
  const std::string fmt = le(0x11, 2) + le(1, 2) + le(44100, 4) + le(44100 * 256 / 505, 4) +
                          le(256, 2) + le(4, 2) + le(2, 2) + le(505, 2);
  const std::string body = "WAVEfmt " + le(static_cast<std::uint32_t>(fmt.size()), 4) + fmt + "data" +
                           le(static_cast<std::uint32_t>(blocks.size()), 4) + blocks;
  const std::string path = folders.write("ima.wav", "RIFF" + le(static_cast<std::uint32_t>(body.size()), 4) + body);
  auto s = services();
  EXPECT_TRUE(s->sound.play_wave(path)) << (refusals.empty() ? "" : refusals[0]);
  s.reset();
  // 20 blocks of 505 frames, on a 16-bit stereo device.
  EXPECT_GE(read_file(device_file).size(), 20u * 505u * 4u);
}

TEST_F(WaveSafety, AStopRequestEndsALongSoundAtOnce) {
  ScopedEnv file("SDL_DISKAUDIOFILE", device_file);
  ScopedEnv delay("SDL_DISKAUDIODELAY", "24");  // real time
  auto s = services();
  std::atomic<bool> stop{false};
  s->sound.set_stop(&stop);
  const std::string path = folders.path("llarg.wav");
  write_wave(path, 22050, 1, 16, 30.0);
  std::thread signal([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    stop = true;
  });
  const auto start = Clock::now();
  EXPECT_FALSE(s->sound.play_wave(path));
  const auto took = Clock::now() - start;
  signal.join();
  EXPECT_LT(took, std::chrono::seconds(5)) << "a 30 s sound kept playing after the stop";
  // Once asked to end, no further sound starts.
  EXPECT_FALSE(s->sound.play_wave(path));
}

}  // namespace
}  // namespace padix::system_test
