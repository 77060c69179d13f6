// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "devices/calibration.h"

#include <algorithm>

#include "run/config.h"
#include "run/driver_table.h"

namespace padix::devices {

namespace {

constexpr const char* kTipus[kTipusOrdinador] = {"286",         "386",         "486",
                                                 "Pentium 75",  "Pentium 100", "Pentium 166",
                                                 "Pentium 200", "Pentium II",  "Pentium III",
                                                 "Altres"};
constexpr std::int32_t kRetard[kTipusOrdinador] = {50, 100, 200, 500, 700, 1000, 1500, 2500, 3500, -1};

std::int32_t round32(double v) { return static_cast<std::int32_t>(round_half_even(v)); }

}  // namespace

const char* nom_tipus_ordinador(int index) {
  return index >= 0 && index < kTipusOrdinador ? kTipus[index] : "";
}

std::int32_t retard_inicial(int index) {
  return index >= 0 && index < kTipusOrdinador ? kRetard[index] : -1;
}

int tipus_per_retard(std::int32_t retard) {
  for (int i = 0; i < kTipusOrdinador; ++i)
    if (std::max(kRetard[i], 0) > retard) return i - 1;
  return kTipusOrdinador - 1;
}

const std::vector<const run::DriverModel*>& Calibracio::tauletes() {
  static const std::vector<const run::DriverModel*> list = [] {
    std::vector<const run::DriverModel*> l;
    for (const run::DriverModel* d : run::drivers_integrats())
      if (d->configuracio() == run::ConfigAuto::Tauletes) l.push_back(d);
    return l;
  }();
  return list;
}

void Calibracio::comenca(int model, int port, const std::string& v_ini) {
  if (en_marxa()) return;
  port_ = static_cast<i16>(port);
  const auto& known = tauletes();
  if (model < 0 || model >= static_cast<int>(known.size())) return;
  model_ = model;
  view_.en_marxa(true);
  if (known[static_cast<std::size_t>(model)]->entrada() == run::Entrada::Tactil)
    comenca_zeta(v_ini);
  else
    comenca_nova();
}

// Bar 1: how near the pen is to the left edge (full at the corner).
int Calibracio::proximitat(std::int32_t x) {
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{kAmplada} * (120 - x) / 119, 0, kAmplada));
}

// Bar 2: the corner readings counted so far against the number that ends the procedure.
int Calibracio::lectures(int count, int needed) {
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} * kAmplada / needed, 0, kAmplada));
}

void Calibracio::comenca_zeta(const std::string& v_ini) {
  // 32-bit: "Pentium III" gives a limit of 35000.
  const double start = leading_number(v_ini);
  limit_ = round32(start * 10);
  step_ = std::max(round32(start / 10), std::int32_t{1});  // a step of 0 would never end
  env_.missatge(Msg::HoldCornerZeta);
  view_.cursor_espera(true);
  view_.barres_visibles(true, true, true);
  barra1_ = true;
  delay_ = round32(start);
  count_ = 0;
  view_.barra(2, 0);
  first_ms_ = 0;
  last_corner_ = false;
  estat_ = Estat::Zeta;
  pas_exterior();
  if (estat_ == Estat::Zeta) view_.programa(kPasZetaMs);
}

void Calibracio::pas_exterior() {
  view_.barra(1, 0);
  view_.barra(0, limit_ > 0 ? static_cast<int>(std::clamp<std::int64_t>(
                                  std::int64_t{delay_} * kAmplada / limit_, 0, kAmplada))
                            : kAmplada);
  view_.v_fi(run::text_numero(delay_));
  if (delay_ > limit_) acaba(last_corner_, answered_);
}

void Calibracio::pas() {
  if (estat_ == Estat::Zeta)
    pas_zeta();
  else if (estat_ == Estat::Nova)
    pas_nova();
}

void Calibracio::pas_zeta() {
  if (env_.tauleta.test_tauleta(port_, delay_) != 0) {
    answered_ = delay_;
    std::int32_t x = 0, y = 0;
    env_.tauleta.llegeix_tauleta(x, y);
    const bool corner = x > 0 && x < 5 && y > 0 && y < 5;
    last_corner_ = corner;
    if (corner) {
      ++count_;
      if (count_ == 1) first_ms_ = env_.clock.now_ms();
      if (count_ == kLecturesZeta) return acaba(true, answered_);
    }
    if (x > 0 && x < 120) view_.barra(1, proximitat(x));
    view_.barra(2, lectures(count_, kLecturesZeta));
  } else {
    // The touch-tablet library on Linux reads input devices, which need no timing: a tablet
    // that does not answer at one delay answers at none, so the search ends here rather than
    // stepping through up to 90 delays that change nothing.
    return acaba(count_ >= kLecturesZeta, answered_);
  }
  view_.programa(kPasZetaMs);
}

void Calibracio::comenca_nova() {
  env_.missatge(Msg::HoldCornerNova);
  view_.cursor_espera(true);
  estat_ = Estat::Nova;
  nova_tocada_ = true;
  env_.nova.tanca();
  env_.mostreig(false);
  // A reply limit of 0 s would end every wait at once; one second is the least that works.
  env_.nova.retard_port = std::max(env_.retard_port, std::int32_t{1});
  if (!env_.nova.obre(env_.cami_port(port_))) return repos();
  env_.nova.mode_serie = 0;
  // The reply waits let events run: "Aturar" or closing the dialog may end the procedure there.
  const bool reset = env_.nova.ordre_tauleta("@Z0", "#0");
  if (estat_ != Estat::Nova) return;
  if (!reset) {
    // No reply within the reply limit: said, rather than a dialog left waiting for "Aturar".
    env_.missatge(Msg::TabletCalibrationTrouble);
    return repos();
  }
  env_.nova.envia_ordre("@I");
  const std::string id = env_.nova.llegeix_resposta();
  if (estat_ != Estat::Nova) return;
  if (id.find(env_.nova.identificacio) == std::string::npos) {
    env_.missatge(Msg::TabletCalibrationTrouble);
    return repos();
  }
  for (const char* ordre : {"@S5=0", "@S6=1", "@S8=0", "@X"}) env_.nova.envia_ordre(ordre);
  env_.nova.mode_serie = 1;
  env_.mostreig(true);
  view_.barres_visibles(true, true, true);
  barra1_ = true;
  view_.barra(1, 0);
  view_.barra(0, 1);
  view_.barra(2, 0);
  i_ = 0;
  count_ = 0;
  seen_ = env_.nova.paquets;
  noted_ms_ = env_.clock.now_ms();
  view_.programa(kPasNovaMs);
}

void Calibracio::pas_nova() {
  ++i_;
  view_.barra(0, static_cast<int>(std::int64_t{i_} * kAmplada / kPassosNova));
  // Only a packet that arrived since the last step counts.
  const bool fresh = env_.nova.paquets != seen_;
  seen_ = env_.nova.paquets;
  const PuntNova p = env_.nova.darrer_paquet;
  if (fresh && p.x * p.y != 0 && p.x >= 1 && p.x < 10 && p.y >= 1 && p.y < 10) ++count_;
  if (count_ == 0) noted_ms_ = env_.clock.now_ms();
  if (count_ == kLecturesNova) return acaba(true, env_.nova.retard_port);
  if (fresh && p.x > 0 && p.x < 120) view_.barra(1, proximitat(p.x));
  if (env_.clock.now_ms() - noted_ms_ > 20000) count_ = 0;
  view_.barra(2, lectures(count_, kLecturesNova));
  if (i_ >= kPassosNova) return acaba(count_ >= 9, env_.nova.retard_port);
  view_.programa(kPasNovaMs);
}

void Calibracio::acaba(bool ok, std::int32_t retard) {
  view_.programa(-1);
  view_.cursor_espera(false);
  if (estat_ == Estat::Nova) env_.buida_nova();
  if (ok) {
    env_.desa(tauletes()[static_cast<std::size_t>(model_)]->model(), port_, retard);
    env_.missatge(Msg::TabletCalibrated);
  } else {
    env_.missatge(Msg::TabletCalibrationTrouble);
  }
  nova_tocada_ = false;
  repos();
}

void Calibracio::allibera_nova() {
  env_.buida_nova();
  env_.mostreig(true);
}

// Every way out but success: the port the procedure took is given back to the tablet as it
// was, so presses keep typing while the status line still says the tablet is active.
void Calibracio::restaura_nova() {
  env_.nova.tanca();
  env_.buida_nova();
  if (env_.restaura) env_.restaura();
  env_.mostreig(true);
}

void Calibracio::repos() {
  view_.programa(-1);
  if (nova_tocada_) restaura_nova();
  nova_tocada_ = false;
  estat_ = Estat::Idle;
  view_.barres_visibles(false, barra1_, false);
  view_.en_marxa(false);
  view_.cursor_espera(false);
}

void Calibracio::atura() {
  if (estat_ == Estat::Idle) return;
  if (nova_tocada_) restaura_nova();
  nova_tocada_ = false;
  repos();
}

}  // namespace padix::devices
