// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Synthesises one text with espeak-ng directly, as a yardstick for the speech library:
//   espeak_reference VOICE WORDS_PER_MINUTE TEXT OUTPUT
// writes raw signed 16-bit mono samples at espeak-ng's rate to OUTPUT. A program of its own,
// because espeak-ng keeps global state that the library's worker owns inside the tests.
#include <espeak-ng/speak_lib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::FILE* out = nullptr;

int take(short* samples, int count, espeak_EVENT*) {
  if (samples && count > 0) std::fwrite(samples, sizeof(short), static_cast<std::size_t>(count), out);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s VOICE WORDS_PER_MINUTE TEXT OUTPUT\n", argv[0]);
    return 2;
  }
  out = std::fopen(argv[4], "wb");
  if (!out) return 1;
  // The library's settings: synchronous synthesis in 100 ms pieces.
  if (espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 100, nullptr, espeakINITIALIZE_DONT_EXIT) <= 0)
    return 1;
  espeak_SetSynthCallback(take);
  if (espeak_SetVoiceByName(argv[1]) != EE_OK) return 1;
  espeak_SetParameter(espeakRATE, std::atoi(argv[2]), 0);
  const std::size_t size = std::strlen(argv[3]) + 1;
  if (espeak_Synth(argv[3], size, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr) != EE_OK)
    return 1;
  espeak_Terminate();
  return std::fclose(out) == 0 ? 0 : 1;
}
