// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "dialogs/subdivide_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <tuple>

namespace padix::dialogs {

namespace {

constexpr int kMax = 10;

int count_of(const QScrollBar* bar) { return bar->maximum() - bar->value() + 1; }

}  // namespace

SubdivideDialog::SubdivideDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("Quadricula");
  setWindowTitle(QString::fromUtf8("Subdividir l'àrea"));
  setModal(true);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(28);
  grid->setVerticalSpacing(6);
  add_column(grid, 0, {"ScrollV", "LblFiles", "TxFiles", "Files:", "NumFiles"}, rows_, rows_caption_, rows_count_,
             rows_number_);
  add_column(grid, 1, {"ScrollH", "LblColumnes", "TxColumnes", "Columnes:", "NumColumnes"}, columns_,
             columns_caption_, columns_count_, columns_number_);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 18, 24, 14);
  layout->setSpacing(14);
  layout->addLayout(grid);
  layout->addWidget(button_box());
  setMinimumWidth(320);
  setTabOrder(rows_, columns_);
  setTabOrder(columns_, rows_number_);
  setTabOrder(rows_number_, columns_number_);
  setTabOrder(columns_number_, ok_);
  setTabOrder(ok_, cancel_);
  show_counts();
}

// One count: its caption, its bar, the count the bar gives and the same count as a number.
void SubdivideDialog::add_column(QGridLayout* grid, int col, const ColumnNames& names, QScrollBar*& bar,
                                 QLabel*& label, QLabel*& count, QSpinBox*& number) {
  label = new QLabel(QString::fromUtf8(names.caption), this);
  label->setObjectName(names.caption_name);
  label->setAlignment(Qt::AlignCenter);
  bar = new QScrollBar(Qt::Vertical, this);
  bar->setObjectName(names.bar);
  bar->setRange(1, kMax);
  bar->setPageStep(1);
  bar->setValue(kMax);  // 1 row, 1 column
  bar->setFocusPolicy(Qt::StrongFocus);
  bar->setMinimumHeight(140);
  count = new QLabel(this);
  count->setObjectName(names.count_name);
  count->setAlignment(Qt::AlignCenter);
  QFont big = count->font();
  big.setPointSizeF(big.pointSizeF() * 1.4);
  big.setBold(true);
  count->setFont(big);
  grid->addWidget(label, 0, col, Qt::AlignHCenter);
  grid->addWidget(bar, 1, col, Qt::AlignHCenter);
  grid->addWidget(count, 2, col, Qt::AlignHCenter);
  number = new QSpinBox(this);
  number->setObjectName(names.number);
  number->setRange(1, kMax);
  number->setValue(1);
  grid->addWidget(number, 3, col, Qt::AlignHCenter);
  QScrollBar* b = bar;
  connect(bar, &QScrollBar::valueChanged, this, [this] { show_counts(); });
  connect(number, &QSpinBox::valueChanged, this, [b](int n) { b->setValue(kMax - n + 1); });
}

QDialogButtonBox* SubdivideDialog::button_box() {
  auto* buttons = new QDialogButtonBox(this);
  ok_ = buttons->addButton(QString::fromUtf8("D'Acord"), QDialogButtonBox::AcceptRole);
  ok_->setObjectName("cmdOK");
  ok_->setDefault(true);
  cancel_ = buttons->addButton(QString::fromUtf8("Anul·lació"), QDialogButtonBox::RejectRole);
  cancel_->setObjectName("cmdCancel");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  return buttons;
}

int SubdivideDialog::files() const { return count_of(rows_); }
int SubdivideDialog::columnes() const { return count_of(columns_); }

void SubdivideDialog::set_counts(int files, int columnes) {
  rows_->setValue(kMax - files + 1);
  columns_->setValue(kMax - columnes + 1);
}

void SubdivideDialog::show_counts() {
  rows_count_->setText(QString::number(files()));
  columns_count_->setText(QString::number(columnes()));
  for (auto [number, n] : {std::pair{rows_number_, files()}, std::pair{columns_number_, columnes()}}) {
    if (!number || number->value() == n) continue;
    const QSignalBlocker quiet(number);
    number->setValue(n);
  }
  // A screen reader names each bar with its caption (already in the user's language) and count.
  for (auto [bar, caption, n] : {std::tuple{rows_, rows_caption_, files()},
                                 std::tuple{columns_, columns_caption_, columnes()}}) {
    QString name = caption->text();
    name.remove(':');
    bar->setAccessibleName(name.trimmed());
    if (QSpinBox* number = bar == rows_ ? rows_number_ : columns_number_) number->setAccessibleName(name.trimmed());
    bar->setAccessibleDescription(QString::number(n));
    bar->setToolTip(caption->text() + " " + QString::number(n));
  }
}

void SubdivideDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  show_counts();  // captions may have been translated since construction
  rows_->setFocus();
}

}  // namespace padix::dialogs
