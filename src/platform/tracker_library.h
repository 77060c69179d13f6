// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The marker tracker library ("libmarcam.so") and its three calls.
#include <cstdint>

namespace padix::platform {

class TrackerLibrary {
 public:
  virtual ~TrackerLibrary() = default;
  // TNCInicialitza: non-zero when the tracker runs and positions can be read.
  virtual std::int16_t inicialitza(std::int32_t argument) = 0;
  // TNCFinalitza: the camera is free when it returns.
  virtual void finalitza() = 0;
  // TNCObtenirPosicio: 1 when a marker position (camera pixels) was written.
  virtual std::int16_t obtenir_posicio(std::int16_t& vertical, std::int16_t& horizontal) = 0;
};

}  // namespace padix::platform
