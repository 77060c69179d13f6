// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// "Mètode d'accés": click, dwell or switch scanning, with a preview that scans a sample sheet
// at the chosen pace and colour, or fills the dwell mark at the chosen time.
#include <QDialog>
#include <QWidget>
#include <optional>

#include "access/scanner.h"
#include "access/settings.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimer;
class QVBoxLayout;

namespace padix::dialogs {

// A sample sheet of six areas that shows what the settings do.
class AccessPreview : public QWidget {
  Q_OBJECT
 public:
  explicit AccessPreview(QWidget* parent = nullptr);
  void show_settings(const access::Settings& s);
  QSize sizeHint() const override { return {240, 160}; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void tick();
  access::Settings s_;
  std::optional<access::Scanner> scanner_;
  QTimer* timer_ = nullptr;
  qint64 dwell_start_ = 0;
};

class AccessDialog : public QDialog {
  Q_OBJECT
 public:
  AccessDialog(const access::Settings& s, QWidget* parent = nullptr);
  // What the dialog shows now.
  access::Settings settings() const;

  void accept() override;

 private:
  QGroupBox* method_box(const access::Settings& s);
  QGroupBox* dwell_box(const access::Settings& s);
  QGroupBox* scan_box(const access::Settings& s);
  QVBoxLayout* look_column(QGroupBox* dwell, const access::Settings& s);
  QDialogButtonBox* button_box();
  void connect_changes();
  void changed();
  access::Settings base_;
  QButtonGroup* method_ = nullptr;
  QSpinBox* dwell_ms_ = nullptr;
  QSpinBox* tolerance_ = nullptr;
  QComboBox* switches_ = nullptr;
  QComboBox* grouping_ = nullptr;
  QSpinBox* step_ms_ = nullptr;
  QSpinBox* rounds_ = nullptr;
  QLineEdit* switch1_ = nullptr;
  QLineEdit* switch2_ = nullptr;
  QSpinBox* debounce_ = nullptr;
  QCheckBox* speak_ = nullptr;
  QPushButton* colour_ = nullptr;
  std::uint32_t colour_value_ = 0;
  AccessPreview* preview_ = nullptr;
  QLabel* problem_ = nullptr;
};

}  // namespace padix::dialogs
