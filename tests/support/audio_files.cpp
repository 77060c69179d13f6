// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "support/audio_files.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace padix::test_audio {
namespace {

void put(std::string& s, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

void write_wave(const std::string& path, int rate, int channels, int bits, double seconds) {
  const auto frames = static_cast<std::uint32_t>(rate * seconds);
  const std::uint32_t block = static_cast<std::uint32_t>(channels * bits / 8);
  std::string data;
  for (std::uint32_t f = 0; f < frames; ++f) {
    const bool high = (f / 50) % 2 == 0;  // a square wave, never at the silent level
    for (int c = 0; c < channels; ++c) {
      if (bits == 8)
        put(data, high ? 220u : 36u, 1);
      else
        put(data, static_cast<std::uint16_t>(high ? 9000 : -9000), 2);
    }
  }
  std::string file = "RIFF";
  put(file, 36 + static_cast<std::uint32_t>(data.size()), 4);
  file += "WAVEfmt ";
  put(file, 16, 4);
  put(file, 1, 2);  // PCM
  put(file, static_cast<std::uint32_t>(channels), 2);
  put(file, static_cast<std::uint32_t>(rate), 4);
  put(file, static_cast<std::uint32_t>(rate) * block, 4);
  put(file, block, 2);
  put(file, static_cast<std::uint32_t>(bits), 2);
  file += "data";
  put(file, static_cast<std::uint32_t>(data.size()), 4);
  file += data;
  std::ofstream(path, std::ios::binary | std::ios::trunc) << file;
}

std::size_t loud_samples(const std::string& raw) {
  std::size_t n = 0;
  for (std::size_t i = 0; i + 1 < raw.size(); i += 2) {
    std::int16_t s;
    std::memcpy(&s, raw.data() + i, 2);
    if (s > 1000 || s < -1000) ++n;
  }
  return n;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::size_t file_size(const std::string& path) {
  std::error_code e;
  const auto n = std::filesystem::file_size(path, e);
  return e ? 0 : static_cast<std::size_t>(n);
}

ScopedEnv::ScopedEnv(const char* name, const std::string& value) : name_(name) {
  if (const char* v = std::getenv(name)) {
    had_ = true;
    old_ = v;
  }
  setenv(name, value.c_str(), 1);
}

ScopedEnv::~ScopedEnv() {
  if (had_)
    setenv(name_.c_str(), old_.c_str(), 1);
  else
    unsetenv(name_.c_str());
}

}  // namespace padix::test_audio
