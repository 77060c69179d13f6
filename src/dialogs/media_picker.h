// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// "Fitxers": the media file picker. A list of places, the folders and the files of the chosen
// kind, a name box, a preview of pictures and a play button for sounds. The caller may go to a
// file first; after exec() the chosen file is fitxer_triat().
#include <QDialog>
#include <optional>
#include <string>

#include "common/path_resolver.h"
#include "platform/pictures.h"
#include "platform/sound_preview.h"

class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;
class QToolButton;
class QVBoxLayout;

namespace padix::dialogs {

struct MediaPickerSetup {
  std::string start_folder;     // local folder shown first
  std::string template_folder;  // relative names are taken from here; a place of the list
  std::string padix_folder;     // a place of the list
  std::string title;            // empty: "Fitxers"
};

class MediaPicker : public QDialog {
  Q_OBJECT
 public:
  MediaPicker(QWidget* parent, const MediaPickerSetup& setup, const PathResolver& paths,
              platform::Pictures& pictures, platform::SoundPreview* preview);
  ~MediaPicker() override;

  // Shows the name's folder, the kind of its ending, and selects the file when it is there.
  // False when its folder does not exist (the lists stay where they were).
  bool ves_a(const std::string& name);
  // The kind of media listed (message number of the kind).
  void tria_tipus(int kind);
  // The selected file (local path), or nullopt when the picker was cancelled or none is selected.
  std::optional<std::string> fitxer_triat() const;
  const std::string& carpeta() const { return folder_; }

 protected:
  void done(int result) override;

 private:
  QGridLayout* browse_grid(const MediaPickerSetup& setup);
  QVBoxLayout* preview_column();
  QHBoxLayout* button_row();
  void connect_controls();
  void mostra_carpeta(const std::string& folder);
  void omple_fitxers();
  void fitxer_seleccionat();
  void commuta_so();
  void atura_so();
  std::string seleccionat() const;

  platform::Pictures& pictures_;
  platform::SoundPreview* preview_;
  MediaPickerSetup setup_;
  const PathResolver& paths_;
  std::string folder_;
  bool accepted_ = false;

  QComboBox* drive_ = nullptr;   // Drive1
  QLabel* path_ = nullptr;
  QListWidget* dirs_ = nullptr;  // Dir1
  QListWidget* files_ = nullptr; // File1
  QComboBox* kind_ = nullptr;    // Tipus_fitxer
  QLineEdit* name_ = nullptr;    // Text1
  QLabel* image_ = nullptr;      // Image1
  QToolButton* sound_ = nullptr; // so
  QTimer* sound_timer_ = nullptr;
  QPushButton* ok_ = nullptr;     // Command1_0
  QPushButton* cancel_ = nullptr; // Command1_1
};

}  // namespace padix::dialogs
