// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "dialogs/folder_list_editor.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace padix::dialogs {

FolderListEditor::FolderListEditor(QWidget* parent, const std::vector<std::string>& folders,
                                   const QString& name, const QString& pick_title,
                                   const QString& add_text, const QString& remove_text)
    : QWidget(parent), list_(new QListWidget(this)), pick_title_(pick_title) {
  list_->setObjectName("lstCarpetes");
  list_->setAccessibleName(name);
  for (const std::string& f : folders) list_->addItem(QString::fromStdString(f));
  auto* add = new QPushButton(add_text, this);
  add->setObjectName("cmdAfegeix");
  auto* remove = new QPushButton(remove_text, this);
  remove->setObjectName("cmdTreu");
  connect(add, &QPushButton::clicked, this,
          [this] { add_folder(QFileDialog::getExistingDirectory(this, pick_title_)); });
  connect(remove, &QPushButton::clicked, this, [this] { remove_current(); });
  auto* side = new QVBoxLayout;
  side->addWidget(add);
  side->addWidget(remove);
  side->addStretch();
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(list_, 1);
  row->addLayout(side);
}

std::vector<std::string> FolderListEditor::folders() const {
  std::vector<std::string> out;
  for (int i = 0; i < list_->count(); ++i) out.push_back(list_->item(i)->text().toStdString());
  return out;
}

void FolderListEditor::add_folder(const QString& folder) {
  if (!folder.isEmpty() && list_->findItems(folder, Qt::MatchExactly).isEmpty()) list_->addItem(folder);
}

void FolderListEditor::remove_current() { delete list_->currentItem(); }

std::optional<std::vector<std::string>> edit_folder_list(QWidget* parent, const FolderListTexts& texts,
                                                         const std::vector<std::string>& folders) {
  QDialog d(parent);
  d.setObjectName(texts.object_name);
  d.setWindowTitle(texts.title);
  d.setModal(true);
  auto* text = new QLabel(texts.explanation, &d);
  text->setWordWrap(true);
  auto* editor = new FolderListEditor(&d, folders, texts.title, texts.pick_title, texts.add, texts.remove);
  auto* buttons = new QDialogButtonBox(&d);
  QPushButton* ok = buttons->addButton(texts.ok, QDialogButtonBox::AcceptRole);
  ok->setObjectName("cmdOK");
  ok->setDefault(true);
  buttons->addButton(texts.cancel, QDialogButtonBox::RejectRole)->setObjectName("cmdCancel");
  QObject::connect(buttons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
  auto* layout = new QVBoxLayout(&d);
  layout->addWidget(text);
  layout->addWidget(editor);
  layout->addWidget(buttons);
  d.setMinimumWidth(520);
  if (d.exec() != QDialog::Accepted) return std::nullopt;
  return editor->folders();
}

}  // namespace padix::dialogs
