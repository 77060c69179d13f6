// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The two timers of the main window as plain logic: Timer3 samples the devices that need
// converting into template coordinates, Timer1 turns readings into presses.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "access/dwell.h"
#include "actions/engine.h"
#include "run/device_driver.h"
#include "run/devices.h"
#include "run/window.h"

namespace padix::run {

class Poller {
 public:
  Poller(Engine& engine, Dispositius& devices, Finestra& window);

  // Set by start-up.
  std::string model;
  i16 interval_lectura = 100;
  std::int32_t retard_port = 0;
  std::string nom_port;

  i16 comptador_repos = 0;
  bool tauleta_activa = false;  // the device's readings are taken
  Posicio posicio_nova, posicio_genius, posicio_ball, posicio_marcam;
  // A serial packet arrived since the last sampler tick: its position stays for this tick.
  bool nova_fresca = false;
  // The serial receiver's entry: a packet's position.
  void paquet_nova(Posicio p) {
    posicio_nova = p;
    nova_fresca = true;
  }
  // A sampled press not yet read by the poller: kept over samples without a press, so a tap
  // seen by one sample is pressed once even when the sampler ticks twice between two polls.
  bool genius_pendent = false, ball_pendent = false;
  bool web_inv_h = false, web_inv_v = false;
  // Sampler ticks since the tracker last saw the marker; the status line says so after a while.
  int marcam_absent = 0;
  static constexpr int kTicsMarcadorPerdut = 30;
  Posicio darrer_punt_dibuix;  // last point handed to the drawing step
  // True while the rubber band is the tablet's own: only then do its lifts end it. A band the
  // mouse draws, or none, is never touched by the tablet branch.
  bool tauleta_dibuixa = false;

  Temporitzador timer1{false, 100};
  Temporitzador timer3{true, 100};

  // Presses handed on to the activation so far (traces and benchmarks).
  long pulsacions = 0;

  // Activation of the area at punt_pendent.
  std::function<void()> activa;
  // Asked for by every on-screen click: the window calls clics_pendents() as soon as it is
  // back in its event loop, instead of at the next tick.
  std::function<void()> desperta;

  // On-screen clicks not yet run, oldest first. Each one is one press.
  std::deque<Posicio> clics;
  // Set while run mode starts (start programs, start keys): clicks wait until their target
  // window is there.
  bool clics_retinguts = false;
  // More than this many waiting clicks (a held mouse button bouncing, a stuck text) are
  // dropped rather than run for minutes.
  static constexpr std::size_t kMaxClics = 256;

  // Dwell access: while set, a position (of any device, or the pointer over the on-screen
  // tablet) presses an area only by resting on it.
  std::optional<access::Dwell> permanencia;
  // The pointer over the on-screen tablet in template units; nullopt when it left the sheet.
  void apunta_tauleta(std::optional<std::pair<double, double>> punt);
  // Time passing for a pointer at rest on the on-screen tablet.
  void tick_permanencia();

  // The model driver's reading, or none for a model without a driver.
  Lectura llegeix_posicio();
  void tick_timer1();
  void tick_timer3();

  void activa_tauleta(bool on);
  // The tablet button.
  void boto_tauleta();
  // A mouse press on the on-screen tablet, in template units: queued, and the window woken.
  void clic_tauleta(double x, double y);
  // Runs the waiting on-screen clicks now, in order, when the on-screen tablet is showing.
  void clics_pendents();

  void set_timer1(bool enabled, int interval_ms);
  void set_timer3(bool enabled, int interval_ms);

  // The window, for a driver's status line.
  Finestra& finestra() { return w_; }

 private:
  Dispositiu& driver();
  void focus_target();
  void publish_timers();
  void branch_onscreen();
  void run_clicks();
  void branch_drawing();
  void branch_presses();
  void dwell_on_device(const Lectura& l);
  void dwell_press(const access::DwellPress& p, bool onscreen);

  Engine& e_;
  Dispositius& devices_;
  Finestra& w_;
  bool running_clicks_ = false;
};

}  // namespace padix::run
