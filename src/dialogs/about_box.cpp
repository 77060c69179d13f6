// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "dialogs/about_box.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace padix::dialogs {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName("frmAbout");
  setWindowTitle("Padix");
  setModal(true);

  auto* name = new QLabel("Padix", this);
  name->setObjectName("lblTitle");
  QFont big = name->font();
  big.setPointSizeF(big.pointSizeF() * 1.8);
  big.setBold(true);
  name->setFont(big);

  auto* version = new QLabel(QStringLiteral("%1").arg(PADIX_VERSION), this);
  version->setObjectName("lblVersion");

  // Two captions, so the box follows the user's language.
  auto* credits = new QLabel(
      QString::fromUtf8("Teclat de conceptes programable per a infants i adults amb discapacitat motriu."),
      this);
  auto* licence = new QLabel(QString::fromUtf8("Programari lliure per a Linux (X11), fet amb Qt, espeak-ng i SDL."),
                             this);
  licence->setObjectName("lblLicence");
  licence->setWordWrap(true);
  credits->setObjectName("lblCredits");
  credits->setWordWrap(true);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(QString::fromUtf8("D'Acord"), QDialogButtonBox::AcceptRole);
  ok->setObjectName("cmdOK");
  ok->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 20, 24, 16);
  layout->setSpacing(10);
  layout->addWidget(name);
  layout->addWidget(version);
  layout->addWidget(credits);
  layout->addWidget(licence);
  layout->addStretch();
  layout->addWidget(buttons);
  setMinimumWidth(420);
}

}  // namespace padix::dialogs
