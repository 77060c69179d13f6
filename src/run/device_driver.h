// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// One driver per input device model, all with the same operations: open and close the device,
// read it as pressed / x / y in template units, and describe it for the messages. Each model's
// scaling and texts live in its driver's file; the table of drivers (run/driver_table.h) is the
// only place that knows the model keywords of PADIX.INI.
#include <cstdint>
#include <optional>
#include <string>

#include "common/numbers.h"

namespace padix::run {

class Dispositiu;
class Poller;

struct Posicio {
  i16 x = 0, y = 0;
  friend bool operator==(const Posicio&, const Posicio&) = default;
};

struct Lectura {
  i16 resultat = 0;  // 0 = not pressed
  Posicio punt{-1, -1};
};

// What kind of input a model is: the window and the device set ask this, never the keyword.
enum class Entrada { Tactil, Serie, Grafica, Joystick, Camera };

// What "Configuració automàtica" does for a model.
enum class ConfigAuto {
  Cap,            // nothing to configure
  Tauletes,       // the tablet configuration dialog (delay search, corner calibration)
  BuscaPort,      // the library looks for the tablet and the port found is saved
  CalibraCamera,  // the tracker's calibration window
};

// How the editor shows the model: the status-bar picture, the sheet's colour, a cover picture.
struct Aspecte {
  std::string icona;                 // file under icones/, empty for none
  std::optional<std::uint32_t> fons;  // 0xRRGGBB; none: the window's own colour
  std::string coberta;               // picture drawn over the sheet, under icones/
};

class DriverModel {
 public:
  virtual ~DriverModel() = default;

  // The keyword of PADIX.INI's [Padix] Model, as stored.
  virtual const char* model() const = 0;
  virtual Entrada entrada() const = 0;

  // Opens the device through the access registered for the model; false when it is not there.
  virtual bool obre(Dispositiu& d, i16 port, std::int32_t retard_port);
  virtual void tanca(Dispositiu& d);
  // The poller's reading (Timer1): pressed / x / y in template units. `d` is the model's
  // access, or one that reads nothing when none is registered.
  virtual Lectura llegeix(Dispositiu& d, Poller& p) = 0;
  // One sampler tick (Timer3) for models whose readings come in between polls; false when the
  // model needs no sampler, which is then switched off.
  virtual bool mostreja(Dispositiu& /*d*/, Poller& /*p*/) { return false; }
  // The port code to show once open: `d` is null when no access is registered.
  virtual i16 port(Dispositiu* /*d*/, i16 configured) const { return configured; }

  // For the "not found" message: its first line, where the device was looked for (`path` is the
  // device file or camera behind the port, may be empty) and what to check.
  virtual std::string titol_absent() const;
  virtual std::string lloc(i16 port, const std::string& path) const = 0;
  virtual std::string que_comprovar() const = 0;

  virtual ConfigAuto configuracio() const { return ConfigAuto::Cap; }
  virtual Aspecte aspecte() const { return {}; }
  // A new template is laid out as the dance pad's squares.
  virtual bool plantilla_ball() const { return false; }
  // The shortest poll interval the device stands, in ms; 0 for no limit.
  virtual int interval_minim() const { return 0; }
  // The sampler's interval when the model sets its own from the port delay.
  virtual std::optional<int> interval_mostreig(std::int32_t /*retard_port*/) const { return std::nullopt; }
};

}  // namespace padix::run
