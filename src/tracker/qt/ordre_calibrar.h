// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The webcam tracker as the main window uses it: its services, and the calibrate command
// ("Configuració automàtica", "Calibrar Marcam") for model "MARCAM".
#include <functional>
#include <string>

#include "platform/capture.h"
#include "platform/platform.h"
#include "platform/tracker_library.h"
#include "tracker/calibratge.h"
#include "tracker/dispositiu_marcam.h"

class QWidget;

namespace padix::tracker::qt {

struct ServeisMarcam {
  platform::TrackerLibrary& library;
  Calibratge& calibratge;
  platform::Capture& captura;
  DispositiuMarcam& dispositiu;
  std::string still_frame;       // "tmp.bmp" in the Padix folder
  std::string carpeta_programa;  // the running program's folder
};

// With the device present: both main timers off, the tracker released, the calibration window
// shown modal over `owner`; when it closes, the tracker started again and both timers on.
// Otherwise message 21.
void calibra_marcam(ServeisMarcam& m, platform::Platform& p, bool dispositiu_present,
                    QWidget* owner, const std::function<void(bool)>& main_timers);

}  // namespace padix::tracker::qt
