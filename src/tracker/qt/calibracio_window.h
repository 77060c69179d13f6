// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// "Calibrar Marcam" (TNC_CALIB): the tracker calibration window. It draws and forwards; the
// behaviour is tracker::Calibracio.
#include <QDialog>
#include <QImage>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "tracker/calibracio.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace padix::tracker::qt {

// The camera picture with the photograph, the corner and test markers and the drawings.
class Picture1 : public QWidget {
  Q_OBJECT
 public:
  explicit Picture1(QWidget* parent);
  std::function<void(double, double)> on_press;

  QImage preview;  // live picture while the preview runs
  double aspecte = 0;  // the camera's width / height; 0: fill the picture
  QRectF area() const;  // where the picture lies on the widget
  QImage image1;   // the photograph
  bool image1_visible = false;
  bool preview_on = false;
  struct Marca {
    bool visible = false;
    int h = 0, v = 0;
  };
  std::array<Marca, 4> ppunt;
  std::array<Marca, 2> tpunt;
  struct Quadrat {
    int h, v;
    QColor color;
  };
  std::vector<Quadrat> dibuixos;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
};

class FinestraCalibracio : public QDialog, public VistaCalibracio {
  Q_OBJECT
 public:
  FinestraCalibracio(ServeisCalibracio serveis, std::string still_frame,
                     std::string carpeta_programa, bool dispositiu_present, QWidget* parent);
  ~FinestraCalibracio() override;

  Calibracio& logica() { return *logica_; }

 protected:
  void done(int r) override;
  void showEvent(QShowEvent* e) override;

 private:
  // VistaCalibracio
  void habilita(Control c, bool enabled) override;
  void mostra_toggle(Control c, bool pressed) override;
  void color_calibrar(bool groc) override;
  void color_boto(int k, bool groc) override;
  void previsualitza(bool on) override;
  void carrega_imatge(const std::string& path) override;
  void mostra_imatge(bool visible) override;
  void esborra_dibuixos() override;
  void quadrat(int h, int v, std::uint32_t color_bgr) override;
  void marcador(int k, bool visible, int h, int v) override;
  void tpunt(int k, bool visible, int h, int v) override;
  void lectures(double rebut_h, double rebut_v, int h, int v) override;
  void cursor_espera(bool on) override;
  void temporitzador(bool on) override;
  void repinta() override;
  void desmarca_inversio() override;
  std::string v_pixel() override;
  std::string v_temps() override;

  QPushButton* boto(Control c);
  QPushButton* fes_boto(const char* name, const char* caption, bool toggle);
  void refresca_previsualitzacio();
  void escriu_geometria();

  ServeisCalibracio serveis_;
  bool dispositiu_present_;
  bool tancada_ = false;
  int espera_ = 0;
  int premses_ = 0;
  std::unique_ptr<Calibracio> logica_;
  Picture1* picture_ = nullptr;
  std::array<QPushButton*, 6> controls_{};
  std::array<QPushButton*, 4> b_test_{};
  QCheckBox* inv_h_ = nullptr;
  QCheckBox* inv_v_ = nullptr;
  QLineEdit* v_pixel_ = nullptr;
  QLineEdit* v_temps_ = nullptr;
  std::array<QLabel*, 2> vpxy_{};
  std::array<QLabel*, 2> fvpx_{};
  QTimer* ctrl_timer_ = nullptr;
  QTimer* preview_timer_ = nullptr;
};

}  // namespace padix::tracker::qt
