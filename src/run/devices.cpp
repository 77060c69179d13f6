// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "run/devices.h"

#include "common/swallowed.h"
#include "run/driver_table.h"

namespace padix::run {

Dispositius::Dispositius() {
  for (DriverModel* d : drivers_integrats()) models_[d->model()] = d;
}

void Dispositius::afegeix_model(DriverModel& model) { models_[model.model()] = &model; }

DriverModel* Dispositius::model(const std::string& model) const {
  auto it = models_.find(model);
  return it == models_.end() ? nullptr : it->second;
}

void Dispositius::registra(const std::string& model, std::unique_ptr<Dispositiu> driver) {
  drivers_[model] = std::move(driver);
}

void Dispositius::registra(Entrada kind, std::unique_ptr<Dispositiu> driver) {
  per_kind_[kind] = std::move(driver);
}

Dispositiu* Dispositius::driver(const std::string& model) const {
  if (auto it = drivers_.find(model); it != drivers_.end()) return it->second.get();
  const DriverModel* m = this->model(model);
  if (!m) return nullptr;
  auto it = per_kind_.find(m->entrada());
  return it == per_kind_.end() ? nullptr : it->second.get();
}

bool inicia_dispositiu(Dispositius& d, const std::string& model, i16 port,
                       std::int32_t retard_port) {
  Dispositiu* drv = d.driver(model);
  DriverModel* m = d.model(model);
  if (!drv || !m) return false;
  try {
    return m->obre(*drv, port, retard_port);
  } catch (...) {
    // A library that cannot be used behaves as a missing device.
    report_swallowed(model);
    return false;
  }
}

void tanca_dispositiu(Dispositius& d, const std::string& model) {
  Dispositiu* drv = d.driver(model);
  DriverModel* m = d.model(model);
  if (drv && m) {
    try {
      m->tanca(*drv);
    } catch (...) {
      report_swallowed(model);
    }
  }
}

bool es_entrada(const Dispositius& d, const std::string& model, Entrada kind) {
  const DriverModel* m = d.model(model);
  return m && m->entrada() == kind;
}

bool plantilla_ball(const Dispositius& d, const std::string& model) {
  const DriverModel* m = d.model(model);
  return m && m->plantilla_ball();
}

std::optional<i16> consulta_port(Dispositius& d, const std::string& model, i16 configured_port) {
  DriverModel* m = d.model(model);
  if (!m) return std::nullopt;
  return m->port(d.driver(model), configured_port);
}

}  // namespace padix::run
