#include "dialogs/trust_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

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
  QDialog d(parent);
  d.setObjectName("frmCarpetesConfianca");
  d.setWindowTitle(q(tx.carpetes_titol));
  d.setModal(true);
  auto* text = new QLabel(q(tx.carpetes_explicacio), &d);
  text->setWordWrap(true);
  auto* list = new QListWidget(&d);
  list->setObjectName("lstCarpetes");
  list->setAccessibleName(q(tx.carpetes_titol));
  for (const std::string& f : folders) list->addItem(q(f));
  auto* add = new QPushButton(q(tx.afegeix), &d);
  add->setObjectName("cmdAfegeix");
  auto* remove = new QPushButton(q(tx.treu), &d);
  remove->setObjectName("cmdTreu");
  QObject::connect(add, &QPushButton::clicked, &d, [&] {
    const QString dir = QFileDialog::getExistingDirectory(&d, q(tx.tria_carpeta));
    if (!dir.isEmpty() && list->findItems(dir, Qt::MatchExactly).isEmpty()) list->addItem(dir);
  });
  QObject::connect(remove, &QPushButton::clicked, &d, [&] { delete list->currentItem(); });
  auto* side = new QVBoxLayout;
  side->addWidget(add);
  side->addWidget(remove);
  side->addStretch();
  auto* row = new QHBoxLayout;
  row->addWidget(list, 1);
  row->addLayout(side);
  auto* buttons = new QDialogButtonBox(&d);
  QPushButton* ok = buttons->addButton(q(tx.accepta), QDialogButtonBox::AcceptRole);
  ok->setObjectName("cmdOK");
  ok->setDefault(true);
  buttons->addButton(q(tx.cancel_la), QDialogButtonBox::RejectRole)->setObjectName("cmdCancel");
  QObject::connect(buttons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
  auto* layout = new QVBoxLayout(&d);
  layout->addWidget(text);
  layout->addLayout(row);
  layout->addWidget(buttons);
  d.setMinimumWidth(520);
  if (d.exec() != QDialog::Accepted) return std::nullopt;
  std::vector<std::string> out;
  for (int i = 0; i < list->count(); ++i) out.push_back(list->item(i)->text().toStdString());
  return out;
}

}  // namespace padix::dialogs
