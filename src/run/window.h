// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// What the run logic asks of the main window. The Qt window implements it; tests record it.
#include <optional>
#include <string>

#include "common/numbers.h"
#include "platform/keys_windows.h"

namespace padix::run {

struct Temporitzador {
  bool enabled = false;
  int interval_ms = 100;
  friend bool operator==(const Temporitzador&, const Temporitzador&) = default;
};

class Finestra {
 public:
  virtual ~Finestra() = default;

  // The run panel with the on-screen tablet is showing.
  virtual bool panell_execucio_visible() = 0;
  virtual void cursor_espera() = 0;
  virtual void cursor_normal() = 0;

  // The editor's tool (1 = area tool) and its drawing step (phase 0 start, 1 move, 2 end).
  virtual int eina() = 0;
  virtual void selecciona_fletxa() = 0;
  virtual bool dibuixant() = 0;
  virtual void dibuixa_area(i16 x, i16 y, int fase) = 0;

  // Timer1 (press poller) and Timer3 (device sampler) took a new state.
  virtual void temporitzadors(const Temporitzador& timer1, const Temporitzador& timer3) = 0;
  // The tablet button's picture, and the status label when given.
  virtual void estat_tauleta(bool activa, const std::optional<std::string>& etiqueta) = 0;

  // On-screen run mode: menus hidden, the run panel at the top-left of the screen; and back.
  virtual void entra_mode_pantalla() = 0;
  virtual void surt_mode_pantalla() = 0;
  // The start programs of on-screen run mode have been launched; `target` is the window the
  // keys go to (kNoWindow or kNotFound when there is none), so the tablet can keep clear of it.
  virtual void programes_llancats(platform::WindowId /*target*/) {}
  // The on-screen tablet takes the current overlay image.
  virtual void actualitza_tauleta_virtual() = 0;
  virtual void minimitza() = 0;
  virtual void titol(const std::string& caption) = 0;
};

}  // namespace padix::run
