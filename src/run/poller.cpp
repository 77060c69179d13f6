// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "run/poller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "i18n/messages.h"
#include "run/drivers/readings.h"

namespace padix::run {

using drivers::clamp_i16;

namespace {

// Stands in for a model whose hardware access is not registered: every reading is "not pressed".
class NoDevice final : public Dispositiu {
 public:
  bool inicia(i16, std::int32_t) override { return false; }
};

i16 bump(i16 v) { return v == std::numeric_limits<i16>::max() ? v : static_cast<i16>(v + 1); }

}  // namespace

Poller::Poller(Engine& engine, Dispositius& devices, Finestra& window)
    : e_(engine), devices_(devices), w_(window) {
  // No click is pending until the on-screen tablet is clicked.
  e_.state.punt_pendent_x = -1;
}

Dispositiu& Poller::driver() {
  static NoDevice none;
  Dispositiu* d = devices_.driver(model);
  return d ? *d : none;
}

void Poller::set_timer1(bool enabled, int interval_ms) {
  timer1 = {enabled, interval_ms};
  publish_timers();
}

void Poller::set_timer3(bool enabled, int interval_ms) {
  timer3 = {enabled, interval_ms};
  publish_timers();
}

void Poller::publish_timers() { w_.temporitzadors(timer1, timer3); }

Lectura Poller::llegeix_posicio() {
  DriverModel* m = devices_.model(model);
  return m ? m->llegeix(driver(), *this) : Lectura{};
}

void Poller::tick_timer3() {
  DriverModel* m = devices_.model(model);
  if (!m || !m->mostreja(driver(), *this)) set_timer3(false, timer3.interval_ms);
}

void Poller::tick_timer1() {
  if (w_.panell_execucio_visible())
    branch_onscreen();
  else if (w_.eina() == 1)
    branch_drawing();
  else
    branch_presses();
}

void Poller::focus_target() {
  const auto target = e_.state.finestra_destinacio;
  if (target == platform::kNoWindow || target == platform::kNotFound) return;
  // Activation waits for the window manager: only when the target lost the keyboard.
  if (e_.p.keys.foreground_window() != target) e_.p.keys.request_activation(target);
}

void Poller::branch_onscreen() {
  focus_target();
  run_clicks();
}

void Poller::clics_pendents() {
  if (w_.panell_execucio_visible()) run_clicks();
}

// One press per click, in the order they came. A click that arrives while a press runs (its
// text lets events through) waits for it: presses never run inside each other, so their keys
// never mix.
void Poller::run_clicks() {
  RunState& s = e_.state;
  if (running_clicks_ || clics_retinguts) return;
  running_clicks_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{running_clicks_};
  while (!clics.empty() && !e_.ending && w_.panell_execucio_visible()) {
    const Posicio p = clics.front();
    clics.pop_front();
    s.punt_pendent_x = p.x;
    s.punt_pendent_y = p.y;
    e_.p.beep.beep();
    ++pulsacions;
    if (activa) activa();
  }
  if (!w_.panell_execucio_visible()) clics.clear();  // run mode was left meanwhile
  w_.cursor_normal();
  s.punt_pendent_x = -1;
}

void Poller::branch_drawing() {
  // A band ended elsewhere (a tool change, the mouse) is no longer the tablet's.
  if (!w_.dibuixant()) tauleta_dibuixa = false;
  const Lectura l = llegeix_posicio();
  if (l.resultat == 0) {
    if (!tauleta_dibuixa) return;
    comptador_repos = bump(comptador_repos);
    if (comptador_repos == 1) e_.p.beep.beep();  // the pen was lifted
    if (comptador_repos >= 12) {
      e_.p.beep.beep();
      tauleta_dibuixa = false;
      w_.dibuixa_area(darrer_punt_dibuix.x, darrer_punt_dibuix.y, 2);
    }
    return;
  }
  comptador_repos = 0;
  if (l.punt.x == 0 || l.punt.y == 0) return;
  // The mouse is drawing: the tablet waits for its band to end.
  if (w_.dibuixant() && !tauleta_dibuixa) return;
  darrer_punt_dibuix = l.punt;
  const int fase = tauleta_dibuixa ? 1 : 0;
  tauleta_dibuixa = true;
  w_.dibuixa_area(l.punt.x, l.punt.y, fase);
}

void Poller::branch_presses() {
  RunState& s = e_.state;
  const Lectura l = llegeix_posicio();
  if (permanencia) {
    dwell_on_device(l);
    return;
  }
  if (l.resultat == 0 || l.punt.x == 0 || l.punt.y == 0) {
    if (s.darrera_area != 0) {
      comptador_repos = bump(comptador_repos);
      if (comptador_repos > 4) s.darrera_area = 0;
    }
    return;
  }
  if (e_.tpl().so_actiu) e_.p.beep.beep();
  comptador_repos = 0;
  s.punt_pendent_x = l.punt.x;
  s.punt_pendent_y = l.punt.y;
  ++pulsacions;
  if (activa) activa();
}

void Poller::dwell_on_device(const Lectura& l) {
  if (l.resultat == 0 || l.punt.x == 0 || l.punt.y == 0) {
    permanencia->lost();
    return;
  }
  const i16 k = e_.model.area_at(l.punt.x, l.punt.y);
  const bool repeats = k != 0 && e_.tpl().area(k).repeat;
  if (const auto p = permanencia->feed(l.punt.x, l.punt.y, k, repeats, e_.p.clock.now_ms()))
    dwell_press(*p, false);
}

void Poller::apunta_tauleta(std::optional<std::pair<double, double>> punt) {
  if (!permanencia) return;
  if (!punt || !w_.panell_execucio_visible()) {
    permanencia->lost();
    return;
  }
  const i16 x = clamp_i16(static_cast<long long>(round_half_even(punt->first)));
  const i16 y = clamp_i16(static_cast<long long>(round_half_even(punt->second)));
  const i16 k = e_.model.area_at(x, y);
  const bool repeats = k != 0 && e_.tpl().area(k).repeat;
  if (const auto p = permanencia->feed(punt->first, punt->second, k, repeats, e_.p.clock.now_ms()))
    dwell_press(*p, true);
}

void Poller::tick_permanencia() {
  if (!permanencia || !w_.panell_execucio_visible()) return;
  if (const auto p = permanencia->tick(e_.p.clock.now_ms())) dwell_press(*p, true);
}

// The rest already decided that this is one press: the device's own "same area again" rule
// must not swallow it.
void Poller::dwell_press(const access::DwellPress& p, bool onscreen) {
  if (onscreen) {
    clic_tauleta(p.x, p.y);
    return;
  }
  RunState& s = e_.state;
  if (e_.tpl().so_actiu) e_.p.beep.beep();
  s.darrera_area = 0;
  s.punt_pendent_x = clamp_i16(static_cast<long long>(round_half_even(p.x)));
  s.punt_pendent_y = clamp_i16(static_cast<long long>(round_half_even(p.y)));
  ++pulsacions;
  if (activa) activa();
}

void Poller::activa_tauleta(bool on) {
  const bool device = e_.state.dispositiu_present;
  if (on && device) {
    timer1.enabled = true;
    timer3.enabled = true;
    publish_timers();
    w_.estat_tauleta(true, tradueix("Tauleta activa al port ") + nom_port);
    tauleta_activa = true;
    return;
  }
  timer1.enabled = false;
  publish_timers();
  w_.estat_tauleta(false, device ? std::optional<std::string>(tradueix("Tauleta Inactiva a ") + nom_port)
                                 : std::nullopt);
  tauleta_activa = false;
}

void Poller::boto_tauleta() {
  if (tauleta_activa)
    activa_tauleta(false);
  else if (e_.state.dispositiu_present)
    activa_tauleta(true);
  else
    e_.p.beep.beep();
}

void Poller::clic_tauleta(double x, double y) {
  w_.cursor_espera();
  e_.state.punt_pendent_x = clamp_i16(static_cast<long long>(round_half_even(x)));
  e_.state.punt_pendent_y = clamp_i16(static_cast<long long>(round_half_even(y)));
  if (clics.size() < kMaxClics) clics.push_back({e_.state.punt_pendent_x, e_.state.punt_pendent_y});
  focus_target();
  if (desperta) desperta();
}

}  // namespace padix::run
