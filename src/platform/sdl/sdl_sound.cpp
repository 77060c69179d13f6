// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "platform/sdl/sdl_sound.h"

#include <cstdio>
#include <vector>

#include "common/wave_format.h"
#include "i18n/sound_texts.h"
#include "platform/file_io.h"

namespace padix::platform {

namespace {

// A sound larger than this is not read: about six minutes of CD-quality stereo.
constexpr std::uintmax_t kMaxWaveBytes = 64u << 20;
// Frames converted at a time where the samples need converting here.
constexpr std::size_t kChunkFrames = 4096;

std::int16_t alaw(std::uint8_t v) {
  v ^= 0x55;
  int t = (v & 0x0F) << 4;
  const int seg = (v & 0x70) >> 4;
  t += seg == 0 ? 8 : 0x108;
  if (seg > 1) t <<= seg - 1;
  return static_cast<std::int16_t>((v & 0x80) ? t : -t);
}

std::int16_t mulaw(std::uint8_t v) {
  v = static_cast<std::uint8_t>(~v);
  int t = ((v & 0x0F) << 3) + 0x84;
  t <<= (v & 0x70) >> 4;
  return static_cast<std::int16_t>((v & 0x80) ? 0x84 - t : t - 0x84);
}

// Samples this file holds, converted a chunk at a time into what SDL takes.
bool play_converted(sdl::AudioOut& out, const CapcaleraWav& h, const std::uint8_t* data,
                    const std::atomic<bool>* stop) {
  const std::size_t in_frame = static_cast<std::size_t>(h.block_align);
  const std::size_t frames = h.data_bytes / in_frame;
  const bool law = h.coding == kWaveAlaw || h.coding == kWaveMulaw;
  const sdl::PcmFormat target{static_cast<SDL_AudioFormat>(law ? AUDIO_S16LSB : AUDIO_S32LSB),
                              h.channels, h.rate};
  if (!out.begin(target)) return false;
  std::vector<std::uint8_t> buffer;
  const std::size_t samples_per_frame = static_cast<std::size_t>(h.channels);
  for (std::size_t f = 0; f < frames; f += kChunkFrames) {
    const std::size_t n = std::min(kChunkFrames, frames - f);
    const std::uint8_t* in = data + f * in_frame;
    buffer.clear();
    for (std::size_t s = 0; s < n * samples_per_frame; ++s) {
      if (law) {
        const std::int16_t v = h.coding == kWaveAlaw ? alaw(in[s]) : mulaw(in[s]);
        buffer.push_back(static_cast<std::uint8_t>(v & 0xFF));
        buffer.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
      } else {  // 24-bit PCM to the top three bytes of 32
        buffer.push_back(0);
        buffer.insert(buffer.end(), in + 3 * s, in + 3 * s + 3);
      }
    }
    if (!out.write(buffer.data(), buffer.size(), stop)) return false;
  }
  return out.finish(stop);
}

}  // namespace

bool SdlSound::refuse(const std::string& path, ProblemaSo why) {
  last_ = why;
  const std::string text = text_so_no_reproduit(path, why);
  std::fprintf(stderr, "padix: %s\n", text.c_str());
  if (on_refused) on_refused(text);
  return false;
}

bool SdlSound::play_wave(const std::string& path) {
  last_ = ProblemaSo::cap;
  if (stop_ && stop_->load()) return false;
  // The file is read and checked first: a bad one is refused without touching the device.
  // Only ordinary files: a pipe or a device could keep the reader waiting.
  ReadError why{};
  const auto file = read_file(path, &why, kMaxWaveBytes);
  if (!file)
    return refuse(path, why == ReadError::TooLarge ? ProblemaSo::massa_gran
                                                   : ProblemaSo::no_es_pot_llegir);
  const CapcaleraWav h = llegeix_capcalera_wav(*file);
  if (h.problema != ProblemaSo::cap) return refuse(path, h.problema);
  if (!out_.open()) return refuse(path, ProblemaSo::sense_sortida);
  const auto* data = reinterpret_cast<const std::uint8_t*>(file->data()) + h.data_offset;

  switch (h.coding) {
    case kWavePcm:
      if (h.bits == 24) return play_converted(out_, h, data, stop_);
      return out_.play({static_cast<SDL_AudioFormat>(h.bits == 8    ? AUDIO_U8
                                                    : h.bits == 16 ? AUDIO_S16LSB
                                                                   : AUDIO_S32LSB),
                        h.channels, h.rate},
                       data, h.data_bytes, stop_);
    case kWaveFloat:
      return out_.play({AUDIO_F32LSB, h.channels, h.rate}, data, h.data_bytes, stop_);
    case kWaveAlaw:
    case kWaveMulaw:
      return play_converted(out_, h, data, stop_);
    default:
      break;
  }
  // ADPCM: SDL decodes the checked header's blocks; the result is at most four times the
  // samples' bytes. A truncated last block is dropped, and the "fact" chunk is not believed.
  SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "dropblock");
  SDL_SetHint(SDL_HINT_WAVE_FACT_CHUNK, "ignore");
  SDL_RWops* rw = SDL_RWFromConstMem(file->data(), static_cast<int>(file->size()));
  SDL_AudioSpec decoded{};
  Uint8* pcm = nullptr;
  Uint32 length = 0;
  if (!rw || !SDL_LoadWAV_RW(rw, 1, &decoded, &pcm, &length))
    return refuse(path, ProblemaSo::format_desconegut);
  bool played = false;
  if (length > 0 && decoded.freq == h.rate && decoded.channels == h.channels)
    played = out_.play({decoded.format, decoded.channels, decoded.freq}, pcm, length, stop_);
  else
    refuse(path, ProblemaSo::blocs_incorrectes);
  SDL_FreeWAV(pcm);
  return played;
}

}  // namespace padix::platform
