// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// How the configured input device shows in the window (its picture in the status bar, the
// sheet's colour), and the webcam tracker's hooks and calibration.
#include <QAction>
#include <QLabel>
#include <QPixmap>

#include "app/main_window.h"
#include "platform/qt/qt_picture.h"
#include "run/folders.h"
#include "tracker/qt/ordre_calibrar.h"

namespace padix::app {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

void MainWindow::aplica_model_dispositiu() {
  const run::DriverModel* d = devices_.model(config_.model);
  const run::Aspecte look = d ? d->aspecte() : run::Aspecte{};
  const std::string& picture = look.icona;
  const QColor canvas =
      look.fons ? QColor::fromRgb(static_cast<QRgb>(*look.fons)) : palette().color(QPalette::Base);
  const std::string& canvas_picture = look.coberta;
  if (d && d->configuracio() == run::ConfigAuto::CalibraCamera)
    if (auto* a = findChild<QAction*>("mn_calibrar")) a->setEnabled(marcam_ != nullptr);
  if (!picture.empty()) {
    const QPixmap pm(q(run::fitxer_instal_lacio(folders_.padix, folders_.instal_lacio, "icones/" + picture)));
    if (!pm.isNull()) device_picture_->setPixmap(pm.scaledToHeight(20, Qt::SmoothTransformation));
  }
  px_area_->set_background(canvas);
  tauvirt_->set_background(canvas);
  if (!canvas_picture.empty()) {
    const auto pic = e_.p.pictures.load(
        run::fitxer_instal_lacio(folders_.padix, folders_.instal_lacio, "icones/" + canvas_picture));
    if (auto* qp = dynamic_cast<const platform::QtPicture*>(pic.get())) canvas_image_ = qp->image();
    px_area_->set_cover(canvas_image_);
  }
}

void MainWindow::set_marcam(tracker::qt::ServeisMarcam* marcam) {
  marcam_ = marcam;
  if (!marcam_) return;
  marcam_->dispositiu.mostrejador = [this](bool on) {
    poller_.set_timer3(on, poller_.timer3.interval_ms);
  };
  // Without a calibration that works the tracker still counts as present, and is calibrated.
  marcam_->dispositiu.sense_calibratge = [this] {
    e_.state.dispositiu_present = true;
    calibra_marcam();
  };
}

void MainWindow::calibra_marcam() {
  if (run::es_entrada(devices_, config_.model, run::Entrada::Camera) && marcam_) {
    tracker::qt::calibra_marcam(*marcam_, e_.p, e_.state.dispositiu_present, this,
                                [this](bool on) {
                                  poller_.set_timer1(on, config_.interval_lectura);
                                  poller_.set_timer3(on, poller_.timer3.interval_ms);
                                });
    poller_.web_inv_h = marcam_->calibratge.web_inv_h;
    poller_.web_inv_v = marcam_->calibratge.web_inv_v;
  }
}

}  // namespace padix::app
