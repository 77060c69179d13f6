// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "dialogs/trust_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/folder_list_editor.h"
#include "i18n/trust_texts.h"

namespace padix::dialogs {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

QString item_text(const ProgramaPlantilla& p) {
  QString t = q(p.linia);
  if (!p.cami.empty()) t += QString::fromUtf8("  →  ") + q(p.cami);
  if (p.document) t += "  " + q(texts_confianca().document);
  return t;
}

}  // namespace

bool pregunta_programes(QWidget* parent, const std::string& plantilla,
                        const std::vector<ProgramaPlantilla>& items) {
  const TextsConfianca& tx = texts_confianca();
  QDialog d(parent);
  d.setObjectName("frmConfianca");
  d.setWindowTitle(q(tx.titol));
  d.setModal(true);
  auto* text = new QLabel(q(plantilla.empty() ? tx.explicacio_porta_retalls
                                                 : tx.explicacio + plantilla),
                          &d);
  text->setObjectName("lblExplicacio");
  text->setWordWrap(true);
  text->setTextFormat(Qt::PlainText);
  auto* list = new QListWidget(&d);
  list->setObjectName("lstProgrames");
  list->setAccessibleName(q(tx.titol));
  for (const ProgramaPlantilla& p : items) list->addItem(item_text(p));
  auto* buttons = new QDialogButtonBox(&d);
  QPushButton* allow = buttons->addButton(q(tx.permet), QDialogButtonBox::AcceptRole);
  allow->setObjectName("cmdPermet");
  allow->setAutoDefault(false);
  QPushButton* refuse = buttons->addButton(q(tx.no_permetis), QDialogButtonBox::RejectRole);
  refuse->setObjectName("cmdNoPermetis");
  refuse->setDefault(true);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
  auto* layout = new QVBoxLayout(&d);
  layout->addWidget(text);
  layout->addWidget(list);
  layout->addWidget(buttons);
  d.setMinimumWidth(520);
  refuse->setFocus();
  return d.exec() == QDialog::Accepted;
}

std::optional<std::vector<std::string>> edita_carpetes_confianca(QWidget* parent,
                                                                 std::vector<std::string> folders) {
  const TextsConfianca& tx = texts_confianca();
  return edit_folder_list(parent,
                          {"frmCarpetesConfianca", q(tx.carpetes_titol), q(tx.carpetes_explicacio),
                           q(tx.tria_carpeta), q(tx.afegeix), q(tx.treu), q(tx.accepta), q(tx.cancel_la)},
                          folders);
}

}  // namespace padix::dialogs
