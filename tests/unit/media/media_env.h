#pragma once
// Shared set-up of the media tests: SDL's disk audio driver (no sound card needed), and
// small helpers for files.
#include <cstdint>
#include <string>
#include <vector>

namespace padix::media_test {

// Writes a PCM wave file whose every sample is loud (never silence), so the samples that
// reach the device can be counted among the silence around them.
void write_wave(const std::string& path, int rate, int channels, int bits, double seconds);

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

}  // namespace padix::media_test
