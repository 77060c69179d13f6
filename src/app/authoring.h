#pragma once
// The template author's tools of the main window: the overlay sheet commands and printing,
// the template properties dialog, and the menus and buttons that insert commands and macros
// into the area text. The window hands over the menus and widgets; the rules live in plain C++.
#include <QObject>
#include <functional>
#include <memory>

#include "actions/catalogue.h"
#include "actions/engine.h"
#include "files/template_file.h"

class QMenu;
class QPlainTextEdit;
class QPrinter;
class QWidget;

namespace padix::app {

class Authoring : public QObject {
  Q_OBJECT
 public:
  Authoring(QWidget* window, Engine& e, FileContext& files, const std::string& padix_folder);
  ~Authoring() override;

  // The sheet entries of the file menu: enables "Desarlamima" and "DesarPant" and adds
  // "Imprimir làmina" after them.
  void attach_file_menu(QMenu* file_menu);

  // Before printing: the printer dialog. The default shows Qt's print dialog; tests replace it.
  std::function<bool(QPrinter&, const Template&)> print_dialog;

  void desa_lamina(bool mini);
  void imprimeix();

 private:
  QWidget* window_;
  Engine& e_;
  FileContext& files_;
  std::string padix_;
};

}  // namespace padix::app
