// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// A list of folders with Add and Remove, and the dialog around it: the trusted folders and the
// pictogram folders are edited with it.
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

class QListWidget;
class QPushButton;

namespace padix::dialogs {

class FolderListEditor : public QWidget {
 public:
  // `pick_title` is the folder chooser's title; `name` the list's accessible name.
  FolderListEditor(QWidget* parent, const std::vector<std::string>& folders, const QString& name,
                   const QString& pick_title, const QString& add_text, const QString& remove_text);

  std::vector<std::string> folders() const;
  // A folder already listed is not added twice; an empty one not at all.
  void add_folder(const QString& folder);
  void remove_current();

 private:
  QListWidget* list_;
  QString pick_title_;
};

struct FolderListTexts {
  const char* object_name;  // the dialog's
  QString title, explanation, pick_title, add, remove, ok, cancel;
};

// The folders as edited, or nullopt when cancelled.
std::optional<std::vector<std::string>> edit_folder_list(QWidget* parent, const FolderListTexts& texts,
                                                         const std::vector<std::string>& folders);

}  // namespace padix::dialogs
