// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// "Configuració Padix" (fincalibrar): the model, port and computer type of the touch tablets,
// the delay search of the "ZETA" tablet and the corner calibration of the "NOVA" tablet. The
// procedures run step by step on a timer, so the dialog stays responsive and "Aturar" works.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "devices/calibration.h"

class QComboBox;
class QFormLayout;
class QHBoxLayout;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace padix::dialogs {

// An input device the touch tablet model may read ([Padix] Dispositiu).
struct CandidatTauleta {
  std::string clau;    // what PADIX.INI keeps: its /dev/input/by-id path, else its name
  std::string nom;     // its name
  std::string by_id;   // its by-id path, empty when it has none
  bool pantalla = false;  // a touch screen: never taken unless chosen
};

struct EstatTauletes {
  std::string model;           // the configured model
  i16 port = 0;                // the configured port code
  std::int32_t retard_port = 0;
  bool present = false;        // dispositiu_present
  std::vector<CandidatTauleta> candidats = {};
  std::string dispositiu = {};  // [Padix] Dispositiu, empty: automatic
  std::vector<std::string> joysticks = {};  // the joysticks plugged in, in SDL's order
  int joystick = 0;            // [Padix] Joystick, 1-based; 0: the first that answers
  // Called when the user picks another device (its key, empty for automatic) or joystick.
  std::function<void(const std::string&)> tria_dispositiu = {};
  std::function<void(int)> tria_joystick = {};
};

class TabletConfigDialog final : public QDialog, public devices::VistaCalibracio {
  Q_OBJECT
 public:
  TabletConfigDialog(devices::EntornCalibracio& env, const EstatTauletes& state,
                     QWidget* parent = nullptr);
  ~TabletConfigDialog() override;

  // The text of the selected port entry, for the status label after closing.
  QString port_text() const;

  // VistaCalibracio
  void barra(int index, int width) override;
  void barres_visibles(bool b0, bool b1, bool b2) override;
  void en_marxa(bool running) override;
  void v_fi(const std::string& text) override;
  void cursor_espera(bool on) override;
  void programa(int ms) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  QFormLayout* settings_form();
  QWidget* bar_box(int i);
  QHBoxLayout* button_row();
  void connect_controls();
  void tria_tipus(int index);
  void boto_test();
  void omple_dispositius();
  void omple_joysticks();

  devices::EntornCalibracio& env_;
  EstatTauletes state_;
  devices::Calibracio calib_;
  bool activated_ = false;
  bool cursor_ = false;
  QComboBox* model_ = nullptr;
  QComboBox* port_ = nullptr;
  QComboBox* tipus_ = nullptr;
  QComboBox* dispositiu_ = nullptr;
  QComboBox* joystick_ = nullptr;
  QLineEdit* v_ini_ = nullptr;
  QLineEdit* v_fi_ = nullptr;
  QProgressBar* bars_[3] = {};
  QWidget* bar_boxes_[3] = {};
  QPushButton* test_ = nullptr;
  QPushButton* close_ = nullptr;
  QTimer* step_ = nullptr;
};

}  // namespace padix::dialogs
