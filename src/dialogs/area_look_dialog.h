// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The look of one area: its label (its own, or the characters it types), where the label
// goes, a background and a border colour, and a picture chosen from a file or found in the
// teacher's pictogram folders by typing a word, with previews.
#include <QDialog>
#include <string>
#include <vector>

#include "common/path_resolver.h"
#include "files/pictograms.h"
#include "model/area_look.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace padix::dialogs {

class AreaLookDialog : public QDialog {
 public:
  // `typed_label` is the label the area shows without one of its own; picture names are kept
  // relative to `template_folder` when they lie in it.
  AreaLookDialog(QWidget* parent, const AreaLook& look, const std::string& typed_label,
                 std::string template_folder, const PathResolver& paths,
                 const PictogramIndex* pictograms);

  AreaLook look() const;

  // For tests: the search box, the result list and the picture name box.
  QLineEdit* search_box() const { return search_; }
  QListWidget* results() const { return results_; }

 private:
  void add_label_rows(QFormLayout* form, const AreaLook& look, const std::string& typed_label);
  void add_colour_row(QFormLayout* form, const char* ca, const char* es, QCheckBox*& check, QPushButton*& button,
                      std::optional<Rgb>& value);
  void add_picture_rows(QFormLayout* form, const AreaLook& look);
  void add_pictogram_rows(QFormLayout* form);
  QDialogButtonBox* button_box();
  void search(const QString& word);
  void set_picture(const std::string& path);
  void pick_colour(std::optional<Rgb>& target, QPushButton* button);
  void show_colour(const std::optional<Rgb>& c, QPushButton* button, QCheckBox* check);

  std::string folder_;
  const PathResolver& paths_;
  const PictogramIndex* pictograms_;
  QCheckBox* own_label_;
  QLineEdit* label_;
  QComboBox* place_;
  QCheckBox* has_background_;
  QPushButton* background_button_;
  QCheckBox* has_border_;
  QPushButton* border_button_;
  QLineEdit* picture_;
  QLabel* preview_;
  QLineEdit* search_;
  QListWidget* results_;
  std::optional<Rgb> background_;
  std::optional<Rgb> border_;
};

// The pictogram folders of "Opcions": a list with Add and Remove. Returns the new list, or
// nullopt when cancelled.
std::optional<std::vector<std::string>> tria_carpetes_pictogrames(QWidget* parent,
                                                                  const std::vector<std::string>& folders);

}  // namespace padix::dialogs
