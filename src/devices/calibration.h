// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The tablet configuration dialog's procedures: the delay search of the touch tablet
// ("ZETA") and the corner calibration of the serial tablet ("NOVA"). Both are step machines
// the dialog's timer drives at a fixed pace, so a step takes the same time on any computer.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "run/device_driver.h"
#include "devices/serial_tablet.h"
#include "i18n/message_names.h"
#include "platform/clock.h"
#include "platform/tablet_libraries.h"

namespace padix::devices {

// Computer types of the dialog and the start delay each writes into v_ini ("Altres": none).
inline constexpr int kTipusOrdinador = 10;
const char* nom_tipus_ordinador(int index);
// The start delay of a computer type; nullopt-like -1 for "Altres".
std::int32_t retard_inicial(int index);
// The type the dialog shows for a saved delay: the last one whose start delay does not exceed
// it; -1 when even the first does, 9 ("Altres") when none does.
int tipus_per_retard(std::int32_t retard);

struct EntornCalibracio {
  platform::TabletLibrary& tauleta;
  TauletaNova& nova;
  platform::Clock& clock;
  std::function<std::string(int)> cami_port;          // port code -> serial device
  std::function<void(bool)> mostreig;                  // the main window's sampler off / on
  std::function<void()> buida_nova;                    // no NOVA position left pressed
  // A tablet answered: keep it, with the model that was calibrated ("ZETA", "NOVA").
  std::function<void(const std::string& model, i16 port, std::int32_t retard)> desa;
  std::function<void(Msg)> missatge;                   // a numbered message in a box
  std::int32_t retard_port = 0;                        // the configured delay
  // The serial tablet as it was before the dialog took its port: started again with the
  // saved settings (nothing when it was not running).
  std::function<void()> restaura;
};

class VistaCalibracio {
 public:
  virtual ~VistaCalibracio() = default;
  virtual void barra(int index, int width) = 0;  // width 0..kAmplada
  virtual void barres_visibles(bool b0, bool b1, bool b2) = 0;
  virtual void en_marxa(bool running) = 0;       // "Aturar" and no close button while running
  virtual void v_fi(const std::string& text) = 0;
  virtual void cursor_espera(bool on) = 0;
  // The next step in ms; a negative value cancels the pending one.
  virtual void programa(int ms) = 0;
};

class Calibracio {
 public:
  static constexpr int kAmplada = 3400;
  static constexpr int kPasZetaMs = 100;
  static constexpr int kPasNovaMs = 10;
  static constexpr int kPassosNova = 3400;
  // Corner readings that end each procedure with success.
  static constexpr int kLecturesZeta = 5;
  static constexpr int kLecturesNova = 10;

  // The three bars: 0 how far the procedure has gone, 1 how near the pen is to the corner,
  // 2 the corner readings counted so far.
  static int proximitat(std::int32_t x);
  static int lectures(int count, int needed);

  Calibracio(EntornCalibracio& env, VistaCalibracio& view) : env_(env), view_(view) {}

  // The tablets "Test connexió" knows, in the order of the dialog's model list: the models whose
  // automatic configuration is this dialog. A touch tablet gets the delay search, a serial one
  // the corner calibration.
  static const std::vector<const run::DriverModel*>& tauletes();
  // "Test connexió": model is an index into tauletes(); port is the tipus_port index.
  void comenca(int model, int port, const std::string& v_ini);
  // "Aturar", and closing the dialog: ends a running procedure without saving.
  void atura();
  // One timer step.
  void pas();
  bool en_marxa() const { return estat_ != Estat::Idle; }

 private:
  enum class Estat { Idle, Zeta, Nova };
  void comenca_zeta(const std::string& v_ini);
  void comenca_nova();
  void pas_zeta();
  void pas_nova();
  void pas_exterior();
  void acaba(bool ok, std::int32_t retard);
  void repos();
  void allibera_nova();
  void restaura_nova();

  EntornCalibracio& env_;
  VistaCalibracio& view_;
  Estat estat_ = Estat::Idle;
  i16 port_ = 0;
  int model_ = 0;
  bool nova_tocada_ = false;  // the serial port and sampler were taken over
  bool barra1_ = false;       // bar 1 keeps showing the last reading once shown

  // ZETA search
  std::int32_t limit_ = 0, step_ = 1, delay_ = 0, answered_ = 0;
  int count_ = 0;
  std::int64_t first_ms_ = 0;
  bool last_corner_ = false;

  // NOVA corner loop
  int i_ = 0;
  long seen_ = 0;
  std::int64_t noted_ms_ = 0;
};

}  // namespace padix::devices
