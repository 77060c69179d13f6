// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Wave headers from any bytes: reading never crashes or reads outside the file, and whatever it
// accepts is within what the player hands to SDL: rate, channels, sizes, samples inside the file.
// fuzz-deps: padix_common
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/wave_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace padix;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const CapcaleraWav h = llegeix_capcalera_wav(bytes);
  if (h.problema != ProblemaSo::cap) return 0;
  if (h.rate < kWaveMinRate || h.rate > kWaveMaxRate) __builtin_trap();
  if (h.channels < 1 || h.channels > kWaveMaxChannels) __builtin_trap();
  if (h.block_align <= 0 || h.data_bytes == 0 || h.data_bytes % static_cast<std::size_t>(h.block_align))
    __builtin_trap();
  if (h.data_offset > size || h.data_bytes > size - h.data_offset) __builtin_trap();
  const bool adpcm = h.coding == kWaveMsAdpcm || h.coding == kWaveImaAdpcm;
  if (!adpcm && h.block_align != h.channels * h.bits / 8) __builtin_trap();
  if (adpcm && (h.block_align > 32768 || h.samples_per_block <= 0)) __builtin_trap();
  return 0;
}
