// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Sounds in the real program: a signal while a long sound plays ends it at once, not when the
// sound is over; a hostile wave file is refused and the area text goes on.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>

#include "x11/app/padix_program.h"

namespace padix {
namespace {

using namespace x11test;
using namespace std::chrono_literals;

// A 16-bit mono wave of `seconds`, loud throughout.
void write_long_wave(const std::string& path, std::uint32_t seconds) {
  const std::uint32_t rate = 8000, samples = rate * seconds, data = samples * 2;
  std::ofstream f(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  f << "RIFF";
  u32(36 + data);
  f << "WAVEfmt ";
  u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
  f << "data";
  u32(data);
  for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i % 40) < 20 ? 8000 : -8000));
}

TEST_F(PadixProgram, AWaveAt1HzIsRefusedAndTheTextGoesOn) {
  // 16 KB of samples at 1 Hz: SDL's resampler crashed on it.
  {
    const std::uint32_t data = 16384;
    std::ofstream f(dir_ + "/U1HZ.WAV", std::ios::binary);
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f << "RIFF";
    u32(36 + data);
    f << "WAVEfmt ";
    u32(16), u16(1), u16(1), u32(1), u32(2), u16(2), u16(16);
    f << "data";
    u32(data);
    for (std::uint32_t i = 0; i < data / 2; ++i) u16(static_cast<std::uint16_t>(i * 977));
  }
  const std::string tpl = write_template({area(0, 0, 119, 119, 1, "a{|Sona U1HZ.WAV}b")});
  const auto [padix, square] = start_on_tablet(tpl, "ca_ES.UTF-8");
  ASSERT_NE(padix, 0u);
  click_tablet(padix, square, 60, 60);
  EXPECT_EQ(typed_after(2), "ab");
  EXPECT_TRUE(wait_until([&] { return presses_handled() == 1; }));
  EXPECT_TRUE(running(padix_)) << "the program did not survive the sound";
}

TEST_F(PadixProgram, ASignalDuringASoundEndsTheProgramWithoutWaitingForTheSound) {
  write_long_wave(dir_ + "/LLARG.WAV", 60);
  const std::string tpl = write_template({area(0, 0, 119, 119, 1, "a{|Sona LLARG.WAV}b")});
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(sig);
    std::filesystem::remove(out_);
    std::filesystem::remove(trace_);
    const auto [padix, square] = start_on_tablet(tpl, "ca_ES.UTF-8");
    ASSERT_NE(padix, 0u);
    click_tablet(padix, square, 60, 60);
    // The sound is playing once the key before it has arrived and the press is not yet over.
    ASSERT_TRUE(wait_until([&] { return !read_file(out_).empty(); }))
        << "typed: " << read_file(out_) << " presses " << presses_handled();
    std::this_thread::sleep_for(300ms);
    ASSERT_EQ(presses_handled(), 0u) << "the sound did not play";
    const auto sent = std::chrono::steady_clock::now();
    kill(padix_, sig);
    const int status = wait_exit(padix_, 30s);
    const auto took = std::chrono::steady_clock::now() - sent;
    padix_ = -1;
    EXPECT_TRUE(status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    // Far less than the minute the sound lasts.
    EXPECT_LT(took, 20s) << "the shutdown waited for the sound";
    if (Window w = find_window(target_title_)) {
      XKillClient(session().display(), w);
      XSync(session().display(), False);
      wait_until_gone(w);
    }
  }
}

}  // namespace
}  // namespace padix
