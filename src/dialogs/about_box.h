// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// "Quant al Padix...": the program's name, version and credits.
#include <QDialog>

namespace padix::dialogs {

class AboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit AboutBox(QWidget* parent = nullptr);
};

}  // namespace padix::dialogs
