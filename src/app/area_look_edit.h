// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The area panel's "Aspecte..." button and the "Carpetes de pictogrames..." entry of "Opcions":
// the selected area's look edited in its dialog, the pictogram folders kept in PADIX.INI.
#include <QObject>
#include <string>

#include "actions/engine.h"
#include "files/pictograms.h"
#include "files/template_file.h"

class QAction;
class QMenu;
class QPushButton;
class QWidget;

namespace padix::app {

class AreaLookEdit : public QObject {
  Q_OBJECT
 public:
  AreaLookEdit(QWidget* window, Engine& e, FileContext& files, std::string ini);
  // The button under the area's text; enabled with an area selected.
  QPushButton* button(QWidget* parent);
  void attach_options_menu(QMenu* options);
  // "Imatge de la pàgina...": the current page's own picture, chosen or taken away.
  void attach_page_menu(QMenu* page);
  void tradueix();

  void edita();
  void tria_carpetes();
  void imatge_pagina();

 private:
  QWidget* window_;
  Engine& e_;
  FileContext& files_;
  std::string ini_;
  PictogramIndex index_;
  bool index_read_ = false;
  QPushButton* button_ = nullptr;
  QAction* folders_ = nullptr;
  QAction* page_picture_ = nullptr;
};

}  // namespace padix::app
