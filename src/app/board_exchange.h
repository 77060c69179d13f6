// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// "Importar tauler (OBF)…" and "Exportar tauler (OBF)…" of the file menu: boards shared with
// other communication programs read into a new template, and the open template written as a
// board set.
#include <QObject>
#include <functional>
#include <string>

#include "files/template_file.h"

class QAction;
class QMenu;

namespace padix::app {

class BoardExchange : public QObject {
  Q_OBJECT
 public:
  // `load` opens a template file in the window, as the open command does.
  BoardExchange(QObject* parent, FileContext& files, std::function<void(const std::string&)> load);
  // The two entries, after "Imprimir làmina" (or at the end of the menu's first part).
  void attach_file_menu(QMenu* file_menu);
  void tradueix();

  void importa();
  void exporta();

 private:
  FileContext& files_;
  std::function<void(const std::string&)> load_;
  QAction* import_ = nullptr;
  QAction* export_ = nullptr;
};

}  // namespace padix::app
