// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The template author's tools of the main window: the overlay sheet commands and printing,
// the template properties dialog, the media file picker, and the menus and buttons that insert
// commands and macros into the area text. The window hands over its menus and widgets; the
// rules live in plain C++.
#include <QObject>
#include <QPointer>
#include <vector>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "actions/catalogue.h"
#include "actions/engine.h"
#include "files/tablet_surface.h"
#include "files/template_file.h"
#include "platform/sound_preview.h"

class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QAction;
class QWidget;

namespace padix::app {

class Authoring : public QObject {
  Q_OBJECT
 public:
  Authoring(QWidget* window, Engine& e, FileContext& files, const ProgramTable& programs,
            std::string padix_folder);
  ~Authoring() override;

  // The sheet entries of the file menu: enables "Desarlamima" and "DesarPant" and adds
  // "Imprimir làmina" after them.
  void attach_file_menu(QMenu* file_menu);
  // "Dades inicials", "Ordres", "Memòria", the mouse menus and "Macros" of "Programació".
  void attach_programming_menu(QMenu* programming);
  // The area text box the insertions go to, and the clip-file controls of "BuscaClip".
  void attach_area_editor(QPlainTextEdit* text, QLineEdit* clip_file, QRadioButton* clip_picture,
                          QPushButton* clip_button);
  // The two rows of insertion buttons, for the area editor.
  QWidget* insertion_buttons(QWidget* parent);

  // Every text of these tools in the current language, with the menus' access keys.
  void tradueix();

  // The catalogue has been read: the programs of "Carregar macros".
  void catalogue_read();
  // A template was read: its start program selects its macros.
  void start_program_read(const std::string& start_program);

  // Before printing: the printer dialog. The default shows Qt's print dialog; tests replace it.
  std::function<bool(QPrinter&, const Template&)> print_dialog;
  // The media file picker (start folder, title); tests replace it.
  std::function<std::optional<std::string>(const std::string&, const std::string&)> picker;
  // The tablet's active surface the open template is printed at (none: the printable area).
  std::function<TabletSurface()> superficie;
  // Runs with the properties dialog while it is open, before exec (tests fill and close it).
  std::function<void(QWidget* dialog)> on_properties_dialog;

  void desa_lamina(bool mini);
  void imprimeix();
  // "Dades inicials": the dialog, then the cover, the redraw and the undo copy. True on OK.
  bool dades_inicials();
  void insereix(const std::string& text);
  void ordre(int entry);
  void tria_programa(int program);
  void tria_macro(int macro);
  void busca_clip();

 private:
  void posa_macros(int program, const MacroTable& macros);
  platform::SoundPreview* preview();
  std::string carpeta_actual() const;
  // A text to keep in the user's language: the caption (menu entry, menu or button text), and
  // for controls their tooltip and accessible name; Catalan, as the caption table keys them.
  void recorda(QObject* o, std::string caption, std::string tip = {});
  void posa_tecles(QMenu* menu);

  struct Texts {
    QPointer<QObject> o;
    std::string caption, tip;
  };
  std::vector<Texts> texts_;
  std::vector<QPointer<QMenu>> menus_;  // menus whose entries get access keys
  // Catalogue entries whose program is missing: greyed, with the reason in the current language.
  struct Absent {
    QPointer<QAction> action;
    std::string caption, looked_for;
  };
  std::vector<Absent> absents_;
  void mostra_absents();

  QWidget* window_;
  Engine& e_;
  FileContext& files_;
  const ProgramTable& programs_;
  std::string padix_;
  MacroTable macros_;
  std::unique_ptr<platform::SoundPreview> preview_;

  QMenu* load_menu_ = nullptr;    // "Carregar macros"
  QMenu* select_menu_ = nullptr;  // "Seleccionar"
  QPlainTextEdit* text_ = nullptr;
  QLineEdit* clip_file_ = nullptr;
  QRadioButton* clip_picture_ = nullptr;
};

}  // namespace padix::app
