// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The input devices as the run loop sees them: for each model keyword its driver (the
// operations every model has, run/device_driver.h) and the access to its hardware (the readings
// its library gives). Models without a driver are never found.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "common/numbers.h"
#include "run/device_driver.h"

namespace padix::run {

// The hardware access of one kind of input, as its library gives it: raw readings, which only
// the model drivers turn into template units.
class Dispositiu {
 public:
  virtual ~Dispositiu() = default;
  // Opens the device on the port code with the model's delay; false when it is not there.
  virtual bool inicia(i16 port, std::int32_t retard_port) = 0;
  virtual void finalitza() {}

  // Touch tablet: the tablet library's LlegeixTauleta and GetPortTauleta (the serial tablet
  // gives the port it answered on here too).
  virtual std::int32_t llegeix_tauleta(std::int32_t& x, std::int32_t& y) {
    x = y = 0;
    return 0;
  }
  virtual std::int32_t port_tauleta() { return 0; }
  // Graphics tablet: LeeTabla, raw tablet units.
  virtual std::int32_t lee_tabla(std::int32_t& x, std::int32_t& y) {
    x = y = 0;
    return 0;
  }
  // Joystick: the letters of the directions held.
  virtual std::string direccions_ball() { return {}; }
  // Camera: TNCObtenirPosicio (vertical first) and the calibration mapping.
  virtual std::int32_t obtenir_posicio(i16& y, i16& x) {
    x = y = 0;
    return 0;
  }
  virtual double transforma_x(double x, double /*y*/) { return x; }
  virtual double transforma_y(double /*x*/, double y) { return y; }
};

// The devices known to this build, by model keyword: the built-in drivers, and the hardware
// access the program registers for them.
class Dispositius {
 public:
  Dispositius();
  // The hardware access of one model keyword.
  void registra(const std::string& model, std::unique_ptr<Dispositiu> driver);
  // The hardware access of every model of a kind that has none of its own: a new model of a
  // kind already served needs only its driver.
  void registra(Entrada kind, std::unique_ptr<Dispositiu> driver);
  // The hardware access of a model (its own, else its kind's), or null.
  Dispositiu* driver(const std::string& model) const;

  // A model driver beside the built-in ones (a model this build does not list); it must outlive
  // this set. One with a built-in keyword takes its place.
  void afegeix_model(DriverModel& model);
  // The model driver of a keyword, or null for an unknown model.
  DriverModel* model(const std::string& model) const;

 private:
  std::map<std::string, std::unique_ptr<Dispositiu>> drivers_;
  std::map<Entrada, std::unique_ptr<Dispositiu>> per_kind_;
  std::map<std::string, DriverModel*> models_;
};

// Device initialisation: opens the model's device. True when found and opened; a driver that
// throws counts as a missing device.
bool inicia_dispositiu(Dispositius& d, const std::string& model, i16 port,
                       std::int32_t retard_port);

// Closes an open device at shutdown; errors are ignored.
void tanca_dispositiu(Dispositius& d, const std::string& model);

// Whether the model's driver is of this kind of input; false for an unknown model.
bool es_entrada(const Dispositius& d, const std::string& model, Entrada kind);
// Whether a new template is laid out for the model's dance pad.
bool plantilla_ball(const Dispositius& d, const std::string& model);

// The port code of the current model, or nothing for an unknown model.
std::optional<i16> consulta_port(Dispositius& d, const std::string& model, i16 configured_port);

}  // namespace padix::run
