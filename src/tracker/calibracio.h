// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The tracker calibration window's behaviour without its widgets: photographing the overlay,
// marking its four corners with the mouse (all four in one pass, or one at a time), the test
// that follows the live marker, default corners, the inversion boxes and the tracker program
// toggle. The Qt window draws what it is told and forwards clicks, presses and timer ticks.
#include <array>
#include <cstdint>
#include <string>

#include "common/numbers.h"
#include "common/path_resolver.h"
#include "platform/capture.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/keys_windows.h"
#include "platform/processes.h"
#include "platform/registry.h"
#include "platform/tracker_library.h"
#include "tracker/calibratge.h"

namespace padix::tracker {

// The controls whose state the behaviour changes.
enum class Control { webcam, marcam_engega, mides_defecte, amaga_fons, calibrar, chkToggleAlarm };

// Colours as the window uses them (Windows BGR values): 0xFFFF yellow, 0xFFF0 RGB (240, 255, 0).
inline constexpr std::uint32_t kGroc = 0xFFFF;
inline constexpr std::uint32_t kGrocVerd = 0xFFF0;

class VistaCalibracio {
 public:
  virtual ~VistaCalibracio() = default;
  virtual void habilita(Control c, bool enabled) = 0;
  // Shows a toggle's state; never reports it back as a click.
  virtual void mostra_toggle(Control c, bool pressed) = 0;
  virtual void color_calibrar(bool groc) = 0;
  // Corner button k (1..4).
  virtual void color_boto(int k, bool groc) = 0;
  virtual void previsualitza(bool on) = 0;
  virtual void carrega_imatge(const std::string& path) = 0;
  virtual void mostra_imatge(bool visible) = 0;
  virtual void esborra_dibuixos() = 0;
  virtual void quadrat(int h, int v, std::uint32_t color_bgr) = 0;
  // Corner marker k (1..4).
  virtual void marcador(int k, bool visible, int h, int v) = 0;
  // Test marker 0 (camera position) and 1 (mapped position).
  virtual void tpunt(int k, bool visible, int h, int v) = 0;
  // The reading as received and as used.
  virtual void lectures(double rebut_h, double rebut_v, int h, int v) = 0;
  virtual void cursor_espera(bool on) = 0;
  virtual void temporitzador(bool on) = 0;
  virtual void repinta() = 0;
  // Unchecks both inversion boxes.
  virtual void desmarca_inversio() = 0;
  // The text boxes "Pícsels" and "Temps".
  virtual std::string v_pixel() = 0;
  virtual std::string v_temps() = 0;
};

struct ServeisCalibracio {
  Calibratge& calibratge;
  platform::TrackerLibrary& rastrejador;
  platform::Capture& captura;
  platform::Dialogs& dialogs;
  platform::Clock& clock;
  platform::KeysAndWindows& finestres;
  platform::Registry& registre;
  platform::Processes& processos;
  const PathResolver& paths;
};

// The tracker program's folder in the registry, and the program inside it.
inline constexpr const char* kClauPrograma =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\"
    "{6E0C3A52-4B1D-4F7B-9C51-3F2A8D7E1B64}_is1";
inline constexpr const char* kValorPrograma = "Inno Setup: App Path";
inline constexpr const char* kTitolPrograma = " Marcam";

// The tracker program to start: the registry's folder (a relative one is taken from the running
// program's folder; absent or empty means "..") followed by "\bin\Marcam.exe", as a name of this
// machine. Empty when the registry holds something that is not text.
std::string cami_programa_marcam(const PathResolver& paths, platform::Registry& registre,
                                 const std::string& carpeta_programa);

class Calibracio {
 public:
  // still_frame: the "tmp.bmp" of the Padix folder; carpeta_programa: the running program's.
  Calibracio(ServeisCalibracio s, VistaCalibracio& vista, std::string still_frame,
             std::string carpeta_programa);

  // The window has opened: the defaults, both inversion boxes unchecked.
  void obre();
  // The window closes (button or close box). Re-initialises the tracker when the device is
  // present; the caller switches the main timers back on.
  void tanca(bool dispositiu_present);

  // A toggle clicked by the user, with its new state.
  void clic(Control c, bool pressed);
  // A toggle set from code: when the state changes its click handling runs.
  void posa(Control c, bool pressed);
  bool premut(Control c) const;
  void boto_webcam();
  void boto_mides_defecte();
  void boto_cantonada(int k);
  void inversio_h(bool checked);
  void inversio_v(bool checked);
  // Mouse press on the picture, in camera pixels.
  void premsa(double x, double y);
  void tick();

  const std::string& estat() const { return estat_; }
  i16 pas() const { return pas_; }
  const std::string& marques() const { return marques_; }
  const Punts& punts() const { return punts_; }

 private:
  bool obre_captura();
  void tanca_captura();
  void desa_fotograma();
  void clic_calibrar();
  void comenca_calibracio();
  void acaba_calibracio();
  void clic_test();
  void clic_marcam();
  void arrenca_programa();
  // Steps 3 onward of a press; `rastrejador` for readings of the test timer.
  void processa(i16 h, i16 v, bool rastrejador);
  void mostra_marcadors();
  // Asks with message 74 and saves the corners on Yes, when they make a calibration.
  void confirma_i_desa();
  double ara_s();

  ServeisCalibracio s_;
  VistaCalibracio& vista_;
  std::string still_frame_, carpeta_programa_;

  std::array<bool, 6> toggles_{};
  std::string estat_;
  i16 pas_ = 5;
  std::string marques_ = "0000";
  Punts punts_;
  // Corners set by a press since the calibration started.
  std::array<bool, 4> tocat_{};
  i16 darrera_h_ = 0, darrera_v_ = 0;
  double darrer_moviment_ = 0;
};

}  // namespace padix::tracker
