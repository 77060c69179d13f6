// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The page-model panel of the main window ("Frame1"): a name box, the models of the Padix
// folder, the insert-before / insert-after choice, "Acceptar" and "Abandonar". The use it was
// opened for is kept in a field, never read back from its caption.
#include <QGroupBox>
#include <string>
#include <vector>

#include "files/page_model.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace padix::dialogs {

class PageModelPanel : public QGroupBox {
  Q_OBJECT
 public:
  explicit PageModelPanel(QWidget* parent = nullptr);

  // Shows the panel for one use with the folder's models; the name box is preset as the use
  // asks ("Pàgina nova" for a new page, empty for pasting, unchanged for saving).
  void obre(UsModel us, const std::vector<std::string>& models);
  UsModel us() const { return us_; }
  std::string nom() const;
  int mode_insercio() const;  // 1 before, 2 after

 signals:
  // "Acceptar" or "Abandonar": the panel has hidden itself.
  void acceptat();
  void abandonat();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void tanca(bool accepted);
  UsModel us_ = UsModel::obrir;
  QLineEdit* name_ = nullptr;     // nompag
  QListWidget* list_ = nullptr;   // llistapag
  QRadioButton* before_ = nullptr;  // Option2(1)
  QRadioButton* after_ = nullptr;   // Option2(0)
  QPushButton* accept_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace padix::dialogs
