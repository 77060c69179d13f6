// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Entering and leaving run mode ("Activar aplicació", "Finalitzar Aplicació") and what every
// activation of the main window does.
#include <functional>

#include "actions/engine.h"
#include "run/poller.h"
#include "run/window.h"

namespace padix::run {

class RunMode {
 public:
  RunMode(Engine& engine, Poller& poller, Finestra& window);

  // Set between "Activar aplicació" and the next window activation.
  bool activacio_demanada = false;
  bool actiu = false;  // run mode entered and not left
  // The on-screen tablet shows even with a device: switch scanning draws its highlight there
  // over the picture of the printed sheet.
  bool tauleta_sempre = false;

  // The save-changes prompt, run when the template is modified.
  std::function<void()> demana_desar;
  // Run mode entered (true) or left (false).
  std::function<void(bool)> en_canvi;

  void activar_aplicacio();
  // Runs at every activation of the main window.
  void activacio_finestra();
  void finalitzar_aplicacio();
  // A launched window showed; for a start program the sheet moves out of its way.
  void finestra_trobada(platform::WindowId w, bool at_start);

 private:
  void porta_papers();
  void llanca_programes();

  Engine& e_;
  Poller& poller_;
  Finestra& w_;
};

}  // namespace padix::run
