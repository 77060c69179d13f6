// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Wave headers: what is accepted, what is refused and why, and where the samples are.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/wave_format.h"

namespace padix {
namespace {

std::string le(std::uint32_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

std::string fmt(int coding, int channels, std::uint32_t rate, int bits, int align,
                const std::string& extra = {}) {
  const std::string body = le(static_cast<std::uint32_t>(coding), 2) +
                           le(static_cast<std::uint32_t>(channels), 2) + le(rate, 4) +
                           le(rate * static_cast<std::uint32_t>(align), 4) +
                           le(static_cast<std::uint32_t>(align), 2) +
                           le(static_cast<std::uint32_t>(bits), 2) + extra;
  return "fmt " + le(static_cast<std::uint32_t>(body.size()), 4) + body;
}

std::string riff(const std::string& chunks, std::uint32_t claim = 0) {
  return "RIFF" + le(claim ? claim : static_cast<std::uint32_t>(chunks.size() + 4), 4) + "WAVE" +
         chunks;
}

std::string data(std::size_t n, std::uint32_t claim = 0xFFFFFFFF) {
  return "data" + le(claim == 0xFFFFFFFF ? static_cast<std::uint32_t>(n) : claim, 4) +
         std::string(n, '\x40');
}

TEST(WaveHeader, RefusalsSayWhy) {
  struct Case {
    const char* what;
    std::string file;
    ProblemaSo why;
  } cases[] = {
      {"1 Hz", riff(fmt(1, 1, 1, 16, 2) + data(100)), ProblemaSo::freq_fora},
      {"7999 Hz", riff(fmt(1, 1, 7999, 16, 2) + data(100)), ProblemaSo::freq_fora},
      {"384001 Hz", riff(fmt(1, 1, 384001, 16, 2) + data(100)), ProblemaSo::freq_fora},
      {"no channel", riff(fmt(1, 0, 8000, 16, 2) + data(100)), ProblemaSo::canals_fora},
      {"9 channels", riff(fmt(1, 9, 8000, 16, 18) + data(180)), ProblemaSo::canals_fora},
      {"12 bits", riff(fmt(1, 1, 8000, 12, 2) + data(100)), ProblemaSo::bits_fora},
      {"64-bit float", riff(fmt(3, 1, 8000, 64, 8) + data(80)), ProblemaSo::bits_fora},
      {"align lies", riff(fmt(1, 2, 8000, 16, 2) + data(100)), ProblemaSo::blocs_incorrectes},
      {"MP3 inside", riff(fmt(0x55, 1, 8000, 16, 2) + data(100)), ProblemaSo::format_desconegut},
      {"IMA block lies", riff(fmt(0x11, 1, 8000, 4, 256, le(2, 2) + le(9999, 2)) + data(512)),
       ProblemaSo::blocs_incorrectes},
      {"IMA 3 channels", riff(fmt(0x11, 3, 8000, 4, 256, le(2, 2) + le(1, 2)) + data(512)),
       ProblemaSo::blocs_incorrectes},
      {"data before fmt", riff(data(100) + fmt(1, 1, 8000, 16, 2)), ProblemaSo::sense_dades},
      {"no data", riff(fmt(1, 1, 8000, 16, 2)), ProblemaSo::sense_dades},
      {"two formats", riff(fmt(1, 1, 8000, 16, 2) + fmt(0x11, 1, 8000, 4, 256) + data(512)),
       ProblemaSo::no_es_wav},
      {"half a frame", riff(fmt(1, 2, 8000, 16, 4) + data(3)), ProblemaSo::sense_dades},
      {"fmt past the end", riff("fmt " + le(1000, 4) + "abc"), ProblemaSo::no_es_wav},
      {"short fmt", riff("fmt " + le(4, 4) + "abcd" + data(10)), ProblemaSo::no_es_wav},
      {"not RIFF", "RIFX" + std::string(40, 'a'), ProblemaSo::no_es_wav},
      {"empty", "", ProblemaSo::no_es_wav},
  };
  for (const Case& c : cases) EXPECT_EQ(llegeix_capcalera_wav(c.file).problema, c.why) << c.what;
}

TEST(WaveHeader, TheSamplesAreFoundAndBoundedByTheFile) {
  struct Case {
    const char* what;
    std::string file;
    int coding, channels, rate, bits;
    std::size_t offset, bytes;
  } cases[] = {
      {"plain", riff(fmt(1, 1, 22050, 16, 2) + data(100)), 1, 1, 22050, 16, 44, 100},
      // The size claims 4 GB; the file holds 100 bytes.
      {"lying size", riff(fmt(1, 2, 44100, 16, 4) + data(100, 0xFFFFFFF0u)), 1, 2, 44100, 16, 44, 100},
      // A trailing half frame is left out.
      {"half frame", riff(fmt(1, 2, 8000, 16, 4) + data(10)), 1, 2, 8000, 16, 44, 8},
      // An odd chunk before the data is padded to an even size.
      {"odd chunk", riff(fmt(1, 1, 8000, 8, 1) + "LIST" + le(3, 4) + "abc" + std::string(1, '\0') + data(5)),
       1, 1, 8000, 8, 56, 5},
      {"RIFF size lies", riff(fmt(1, 1, 8000, 8, 1) + data(5), 7), 1, 1, 8000, 8, 44, 5},
      {"extensible float",
       riff(fmt(0xFFFE, 2, 48000, 32, 8, le(22, 2) + le(32, 2) + le(3, 4) + le(3, 2) + std::string(14, 'x')) +
            data(64)),
       3, 2, 48000, 32, 68, 64},
      {"IMA ADPCM", riff(fmt(0x11, 1, 8000, 4, 256, le(2, 2) + le(505, 2)) + data(512)), 0x11, 1, 8000, 4, 48, 512},
  };
  for (const Case& c : cases) {
    const CapcaleraWav h = llegeix_capcalera_wav(c.file);
    SCOPED_TRACE(c.what);
    ASSERT_EQ(h.problema, ProblemaSo::cap);
    EXPECT_EQ(h.coding, c.coding);
    EXPECT_EQ(h.channels, c.channels);
    EXPECT_EQ(h.rate, c.rate);
    EXPECT_EQ(h.bits, c.bits);
    EXPECT_EQ(h.data_offset, c.offset);
    EXPECT_EQ(h.data_bytes, c.bytes);
  }
}

}  // namespace
}  // namespace padix
