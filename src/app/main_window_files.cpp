// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The main window's template files: new, open, an example, save, and what a load shows (the
// title, the file name, the cover, the sound check, the clipboard file's controls).
#include <QAction>
#include <QLabel>

#include "app/authoring.h"
#include "app/icons.h"
#include "app/main_window.h"
#include "common/file_names.h"
#include "files/disk_stamp.h"
#include "files/example_templates.h"
#include "files/template_file.h"
#include "i18n/filters.h"
#include "i18n/messages.h"
#include "platform/qt/qt_picture.h"

namespace padix::app {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

void MainWindow::nou_fitxer(bool at_start) {
  if (!at_start && e_.tpl().modified) pregunta_desar(files_);
  const i16 pages_before = e_.tpl().pageCount;
  copia_seguretat(files_, 0);
  e_.model.nova_plantilla();
  guardia_->plantilla_nova();
  e_.tpl().modified = false;
  files_.disk.reset();
  history_.reset(e_.tpl());
  mostra_clip(false);
  titol(titol_finestra(e_.tpl().fileName));
  posa_caratula(nullptr);
  e_.tpl().currentPage = 1;
  e_.tpl().pageCount = 1;
  e_.model.mostra_area(0);
  if (run::plantilla_ball(devices_, config_.model)) {
    e_.model.NOU_TRUST();
  } else if (!at_start && pages_before != 0) {
    authoring_->dades_inicials();
  }
}

void MainWindow::carrega(const std::string& path) {
  guardia_->carrega(files_, path);
  // The first area of page 1 selected, its counters and the outlines of that page shown.
  e_.model.refresca_pagina();
}

void MainWindow::load_template(const std::string& path) {
  carrega(path);
}

void MainWindow::obre_fitxer() { guardia_->obre(files_); }

void MainWindow::desa_fitxer() { desa(files_); }

void MainWindow::mostra_cami() {
  if (!file_label_) return;
  const std::string path = files_.disk ? files_.disk->path : e_.tpl().fileName;
  const bool untitled = e_.tpl().fileName == kUntitled;
  file_label_->setText(untitled ? QString() : q(file_part(path)));
  file_label_->setToolTip(untitled ? QString() : q(path));
}

void MainWindow::obre_exemple() {
  if (e_.tpl().modified) pregunta_desar(files_);
  platform::FileDialogRequest req;
  req.title = tradueix("Carregar el fitxer de plantilla");
  req.filter = tradueix_filtre("Tauleta Windows (*.pxw)|*.pxw");
  req.initial_folder = folders_.instal_lacio + "/" + kCarpetaExemples;
  const auto chosen = e_.p.dialogs.open_file(req);
  if (!chosen) return;
  carrega(*chosen);
  // An example is the teacher's to change, not to save over: the next save asks for a name,
  // in the user's own template folder.
  if (e_.tpl().fileName != kUntitled) {
    files_.disk.reset();
    e_.tpl().fileName = file_part(*chosen);
    e_.tpl().folder = carpeta_plantilles_usuari();
    titol(titol_finestra(e_.tpl().fileName));
    mostra_cami();
  }
}

bool MainWindow::demana_desar() { return pregunta_desar(files_); }

void MainWindow::posa_caratula(std::shared_ptr<const platform::Picture> pic) {
  QImage image;
  if (auto* qp = dynamic_cast<const platform::QtPicture*>(pic.get())) image = qp->image();
  if (image.isNull()) image = canvas_image_;
  // The composed sheet of the current page, drawn on that picture.
  sheet_display_.set_cover(image, e_.model.t);
}

void MainWindow::marca_so(bool on) {
  act_so_->setChecked(on);
  act_so_->setIcon(icona(on ? Icona::SoOn : Icona::SoOff));
}

void MainWindow::mostra_clip(bool visible) { clip_box_->setVisible(visible); }

}  // namespace padix::app
