// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The webcam tracker as the run loop's "MARCAM" device: the tracker library for readings and
// the stored calibration for the mapping.
#include <functional>

#include "platform/tracker_library.h"
#include "run/devices.h"
#include "tracker/calibratge.h"

namespace padix::tracker {

class DispositiuMarcam final : public run::Dispositiu {
 public:
  DispositiuMarcam(platform::TrackerLibrary& library, Calibratge& calibratge)
      : library_(library), calibratge_(calibratge) {}

  // Switches the device sampler off and on around the start.
  std::function<void(bool)> mostrejador;
  // Runs when the tracker starts without a calibration that works: the device counts as present
  // from then on, and the calibrate command runs.
  std::function<void()> sense_calibratge;

  bool inicia(i16 port, std::int32_t retard_port) override;
  void finalitza() override { library_.finalitza(); }
  // A tracker that gives no position is started again every kLecturesReintent readings (about
  // a second): a camera that was busy or missing when the calibration window closed is taken
  // as soon as it is free, and a colour the tracker program saved meanwhile is followed.
  std::int32_t obtenir_posicio(i16& y, i16& x) override;
  static constexpr int kLecturesReintent = 10;
  double transforma_x(double x, double y) override { return calibratge_.transforma_x(x, y); }
  double transforma_y(double x, double y) override { return calibratge_.transforma_y(x, y); }

 private:
  platform::TrackerLibrary& library_;
  Calibratge& calibratge_;
  int sense_posicio_ = 0;
};

}  // namespace padix::tracker
