// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// "Dades Inicials": the template's properties. Every field is filled from the template when the
// dialog opens and stored by "D'Acord" only; "Anul·lació" leaves the template as it was.
#include <QDialog>
#include <functional>
#include <optional>
#include <string>

#include "actions/catalogue.h"
#include "actions/engine.h"
#include "actions/template_properties.h"
#include "platform/sound_preview.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace padix::dialogs {

class PropertiesDialog : public QDialog {
  Q_OBJECT
 public:
  PropertiesDialog(QWidget* parent, Engine& e, const ProgramTable& programs, std::string macros_ini);

  // The media file picker: a starting folder and a title give the chosen local file, or nullopt.
  std::function<std::optional<std::string>(const std::string& start, const std::string& title)> picker;
  // What the picker plays sounds with; none leaves the play button out.
  platform::SoundPreview* sound_preview = nullptr;
  // A catalogue program was chosen (0-based) and its macros loaded.
  std::function<void(int program, const MacroTable& macros)> on_program;

  // The fields as the controls show them now.
  DadesInicials dades() const;
  const MacroTable& macros() const { return macros_; }

  void accept() override;

 private:
  void create_fields();
  void fill_lists();
  QGridLayout* fields_grid();
  QGroupBox* voice_box();
  void connect_lists();
  void connect_files();
  void posa_dades(const DadesInicials& d);
  void tria_programa(int item);
  void carrega_macros_de(int program);
  std::string relatiu(const std::string& chosen) const;

  Engine& e_;
  const ProgramTable& programs_;
  std::string macros_ini_;
  MacroTable macros_;

  QLineEdit* descripcio_ = nullptr;
  QLineEdit* doc_ = nullptr;
  QLineEdit* graf_ = nullptr;
  QCheckBox* auto_ = nullptr;
  QLineEdit* ordres_ = nullptr;
  QComboBox* programes_ = nullptr;
  QRadioButton* option_[2] = {};
  QLineEdit* clip_ = nullptr;
  QLineEdit* tecles_ = nullptr;
  QComboBox* macros_box_ = nullptr;
  QLineEdit* finestra_ = nullptr;
  QLineEdit* path_ = nullptr;
  QComboBox* idioma_ = nullptr;
  QComboBox* locutor_ = nullptr;
  QLineEdit* velocitat_ = nullptr;
  QButtonGroup* options_ = nullptr;
  QPushButton* search_doc_ = nullptr;
  QPushButton* play_doc_ = nullptr;
  QPushButton* search_graf_ = nullptr;
  QPushButton* play_img_ = nullptr;
  QPushButton* search_clip_ = nullptr;
  QPushButton* search_path_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace padix::dialogs
