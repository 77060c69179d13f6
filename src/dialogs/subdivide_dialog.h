// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// "Subdividir l'àrea": rows and columns, 1 to 10 each, for cutting the selected area into a grid.
// The bars are vertical: up gives more, and a bar's count is its maximum minus its value plus 1.
#include <QDialog>

class QDialogButtonBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QScrollBar;
class QSpinBox;

namespace padix::dialogs {

class SubdivideDialog : public QDialog {
  Q_OBJECT
 public:
  explicit SubdivideDialog(QWidget* parent = nullptr);
  int files() const;
  int columnes() const;
  // Sets the counts (for the keyboard-free callers and the tests).
  void set_counts(int files, int columnes);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Object names and caption of one count's controls.
  struct ColumnNames {
    const char* bar;
    const char* caption_name;
    const char* count_name;
    const char* caption;
    const char* number;
  };
  void add_column(QGridLayout* grid, int col, const ColumnNames& names, QScrollBar*& bar, QLabel*& label,
                  QLabel*& count, QSpinBox*& number);
  QDialogButtonBox* button_box();
  void show_counts();
  QScrollBar* rows_ = nullptr;     // ScrollV
  QScrollBar* columns_ = nullptr;  // ScrollH
  QLabel* rows_caption_ = nullptr;
  QLabel* columns_caption_ = nullptr;
  QLabel* rows_count_ = nullptr;
  QLabel* columns_count_ = nullptr;
  // The counts typed as numbers, kept with the bars.
  QSpinBox* rows_number_ = nullptr;     // NumFiles
  QSpinBox* columns_number_ = nullptr;  // NumColumnes
  QPushButton* ok_ = nullptr;          // cmdOK
  QPushButton* cancel_ = nullptr;      // cmdCancel
};

}  // namespace padix::dialogs
