// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Helpers for tests that play sounds or capture speech: wave files whose samples can be counted,
// the bytes a driver or a capture hook wrote, and environment variables set for a while.
#include <cstddef>
#include <string>

namespace padix::test_audio {

// Writes a PCM wave file whose every sample is loud (a square wave, never silence), so the
// samples that reach the device can be counted among the silence around them.
void write_wave(const std::string& path, int rate, int channels, int bits, double seconds);

// 16-bit samples (of any channel) louder than the quietest sample of write_wave's wave.
std::size_t loud_samples(const std::string& raw);

std::string read_file(const std::string& path);
std::size_t file_size(const std::string& path);

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  bool had_ = false;
  std::string old_;
};

}  // namespace padix::test_audio
