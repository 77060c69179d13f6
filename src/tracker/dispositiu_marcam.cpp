// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "tracker/dispositiu_marcam.h"

namespace padix::tracker {

bool DispositiuMarcam::inicia(i16, std::int32_t) {
  if (mostrejador) mostrejador(false);
  if (library_.inicialitza(0) == 0) return false;
  if (!calibratge_.calcula_calibratge() && sense_calibratge) sense_calibratge();
  if (mostrejador) mostrejador(true);
  return true;
}

std::int32_t DispositiuMarcam::obtenir_posicio(i16& y, i16& x) {
  const std::int32_t r = library_.obtenir_posicio(y, x);
  if (r == 1) {
    sense_posicio_ = 0;
    return r;
  }
  // Starting a tracker that runs changes nothing but the colour it follows: cheap.
  if (++sense_posicio_ >= kLecturesReintent) {
    sense_posicio_ = 0;
    library_.inicialitza(0);
  }
  return r;
}

}  // namespace padix::tracker
