// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The header of a wave file, read and checked before any sample reaches the sound library:
// the coding, the sample rate, channels and sizes within what can be played safely, and the
// samples bounded by the file itself, whatever the header claims.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/sound_problem.h"

namespace padix {

inline constexpr int kWavePcm = 1;
inline constexpr int kWaveMsAdpcm = 2;
inline constexpr int kWaveFloat = 3;
inline constexpr int kWaveAlaw = 6;
inline constexpr int kWaveMulaw = 7;
inline constexpr int kWaveImaAdpcm = 0x11;
inline constexpr int kWaveExtensible = 0xFFFE;

inline constexpr int kWaveMinRate = 8000;
inline constexpr int kWaveMaxRate = 384000;
inline constexpr int kWaveMaxChannels = 8;

struct CapcaleraWav {
  ProblemaSo problema = ProblemaSo::no_es_wav;
  int coding = 0;  // kWavePcm ... (an extensible file gives its sub-format's coding)
  int channels = 0;
  int rate = 0;
  int bits = 0;
  int block_align = 0;
  int samples_per_block = 0;  // ADPCM only
  std::size_t data_offset = 0;
  std::size_t data_bytes = 0;  // whole frames or blocks, within the file
};

// Reads the RIFF chunks up to the samples. Never reads outside `file`.
CapcaleraWav llegeix_capcalera_wav(std::string_view file);

}  // namespace padix
