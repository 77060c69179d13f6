// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Why a sound is not played: what the wave reader finds and what the player meets.

namespace padix {

enum class ProblemaSo {
  cap,               // none: the sound can be played
  no_es_wav,         // not a RIFF/WAVE file
  format_desconegut, // a coding the player does not take
  freq_fora,         // sample rate outside 8000..384000 Hz
  canals_fora,       // no channel or more than 8
  bits_fora,         // sample size that does not fit the coding
  blocs_incorrectes, // block size or samples per block that do not fit
  sense_dades,       // no "fmt " or no samples
  massa_gran,        // larger than the player reads
  no_es_pot_llegir,  // missing, not a file, unreadable
  sense_sortida,     // the machine has no sound output
};

}  // namespace padix
