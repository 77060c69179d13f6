#include "media_env.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace padix::media_test {
namespace {

void put(std::string& s, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Every test program of this folder plays through SDL's disk driver: the speech library's
// device (opened once per process) writes to /dev/null about ten times faster than real
// time; the sound tests point their own devices at files of their own.
class MediaEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "2", 1);
  }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new MediaEnvironment);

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
  std::ofstream(path, std::ios::binary) << file;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string out(file_size(path), '\0');
  in.read(out.data(), static_cast<std::streamsize>(out.size()));
  return out;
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

}  // namespace padix::media_test
