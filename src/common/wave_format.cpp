// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "common/wave_format.h"

namespace padix {

namespace {

std::uint32_t u16(std::string_view s, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(s[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 1])) << 8;
}

std::uint32_t u32(std::string_view s, std::size_t at) { return u16(s, at) | u16(s, at + 2) << 16; }

// The fmt chunk's fields; false with the reason in `h` when they cannot be played.
bool read_format(std::string_view fmt, CapcaleraWav& h) {
  if (fmt.size() < 16) {
    h.problema = ProblemaSo::no_es_wav;
    return false;
  }
  int coding = static_cast<int>(u16(fmt, 0));
  h.channels = static_cast<int>(u16(fmt, 2));
  const std::uint32_t rate = u32(fmt, 4);
  h.block_align = static_cast<int>(u16(fmt, 12));
  h.bits = static_cast<int>(u16(fmt, 14));
  const std::uint32_t extra = fmt.size() >= 18 ? u16(fmt, 16) : 0;
  if (coding == kWaveExtensible) {
    if (fmt.size() < 40 || extra < 22) {
      h.problema = ProblemaSo::format_desconegut;
      return false;
    }
    // The sub-format GUID starts with the coding it stands for.
    coding = static_cast<int>(u16(fmt, 24));
  }
  h.coding = coding;
  if (coding != kWavePcm && coding != kWaveFloat && coding != kWaveAlaw && coding != kWaveMulaw &&
      coding != kWaveMsAdpcm && coding != kWaveImaAdpcm) {
    h.problema = ProblemaSo::format_desconegut;
    return false;
  }
  if (h.channels < 1 || h.channels > kWaveMaxChannels) {
    h.problema = ProblemaSo::canals_fora;
    return false;
  }
  if (rate < static_cast<std::uint32_t>(kWaveMinRate) || rate > static_cast<std::uint32_t>(kWaveMaxRate)) {
    h.problema = ProblemaSo::freq_fora;
    return false;
  }
  h.rate = static_cast<int>(rate);
  const bool bits_ok = (coding == kWavePcm && (h.bits == 8 || h.bits == 16 || h.bits == 24 || h.bits == 32)) ||
                       (coding == kWaveFloat && h.bits == 32) ||
                       ((coding == kWaveAlaw || coding == kWaveMulaw) && h.bits == 8) ||
                       ((coding == kWaveMsAdpcm || coding == kWaveImaAdpcm) && h.bits == 4);
  if (!bits_ok) {
    h.problema = ProblemaSo::bits_fora;
    return false;
  }
  if (coding == kWaveMsAdpcm || coding == kWaveImaAdpcm) {
    // Block-coded: the samples each block holds follow from its size, and must be what the
    // header says, or the decoder's sizes come from the file's word alone.
    if (h.channels > 2 || fmt.size() < 20 || extra < 2) {
      h.problema = ProblemaSo::blocs_incorrectes;
      return false;
    }
    h.samples_per_block = static_cast<int>(u16(fmt, 18));
    const int header = (coding == kWaveMsAdpcm ? 7 : 4) * h.channels;
    if (h.block_align <= header || h.block_align > 32768) {
      h.problema = ProblemaSo::blocs_incorrectes;
      return false;
    }
    const int expected = coding == kWaveMsAdpcm
                             ? (h.block_align - header) * 2 / h.channels + 2
                             : (h.block_align - header) * 2 / h.channels + 1;
    if (h.samples_per_block != expected) {
      h.problema = ProblemaSo::blocs_incorrectes;
      return false;
    }
    return true;
  }
  if (h.block_align != h.channels * h.bits / 8) {
    h.problema = ProblemaSo::blocs_incorrectes;
    return false;
  }
  return true;
}

}  // namespace

CapcaleraWav llegeix_capcalera_wav(std::string_view file) {
  CapcaleraWav h;
  if (file.size() < 12 || file.substr(0, 4) != "RIFF" || file.substr(8, 4) != "WAVE") return h;
  // The RIFF size is not trusted: the chunks end where the file does.
  std::size_t at = 12;
  bool have_format = false;
  while (file.size() - at >= 8) {
    const std::string_view id = file.substr(at, 4);
    const std::size_t size = u32(file, at + 4);
    const std::size_t body = at + 8;
    const std::size_t available = file.size() - body;
    if (id == "data") {
      if (!have_format) {
        h.problema = ProblemaSo::sense_dades;
        return h;
      }
      const std::size_t unit = static_cast<std::size_t>(h.block_align);
      std::size_t bytes = size < available ? size : available;
      bytes -= bytes % unit;
      if (bytes == 0) {
        h.problema = ProblemaSo::sense_dades;
        return h;
      }
      h.data_offset = body;
      h.data_bytes = bytes;
      h.problema = ProblemaSo::cap;
      return h;
    }
    if (id == "fmt ") {
      // A second format would leave it to the decoder which one counts.
      if (have_format) {
        h.problema = ProblemaSo::no_es_wav;
        return h;
      }
      if (size > available || !read_format(file.substr(body, size), h)) {
        if (size > available) h.problema = ProblemaSo::no_es_wav;
        return h;
      }
      have_format = true;
    }
    // Chunks are padded to an even size.
    const std::size_t next = size + (size & 1);
    if (next > available) break;
    at = body + next;
  }
  h.problema = have_format ? ProblemaSo::sense_dades : ProblemaSo::no_es_wav;
  return h;
}

}  // namespace padix
