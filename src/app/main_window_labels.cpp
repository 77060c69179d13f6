// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The areas' labels on the editor's sheet and on the run window's sheet. Over a cover picture
// the run window shows them only when the template's choice says so; the choice is kept per
// template file in the Padix folder, since the template file has no place for it; so is the
// tablet's active surface the template's sheet is printed at.
#include <QAction>
#include <QMenu>
#include <QSettings>

#include <QInputDialog>
#include <QLineEdit>
#include <memory>

#include "app/authoring.h"
#include "app/main_window.h"
#include "files/tablet_surface.h"
#include "i18n/save_texts.h"

namespace padix::app {

namespace {

constexpr const char* kLabelChoices = "rotols-plantilles.ini";

QString template_key(const FileContext& files) {
  const std::string& name = files.disk ? files.disk->path : files.model.t.fileName;
  // QSettings keys may not hold "/" or "\": the path is the value's name inside a group.
  return QString::fromStdString(name).toUtf8().toBase64(QByteArray::Base64UrlEncoding);
}

}  // namespace

bool MainWindow::rotols_sobre_caratula() const {
  if (e_.tpl().fileName == kUntitled) return act_rotols_ && act_rotols_->isChecked();
  QSettings s(QString::fromStdString(folders_.padix + "/" + kLabelChoices), QSettings::IniFormat);
  return s.value("rotols/" + template_key(files_), false).toBool();
}

void MainWindow::connecta_superficie() {
  auto settings = [this] {
    return std::make_unique<QSettings>(QString::fromStdString(folders_.padix + "/" + kLabelChoices),
                                       QSettings::IniFormat);
  };
  authoring_->superficie = [this, settings] {
    const QString v = settings()->value("superficie/" + template_key(files_)).toString();
    return llegeix_superficie(v.toStdString()).value_or(TabletSurface{});
  };
  auto* opcions = findChild<QMenu*>("mnOpcions");
  if (!opcions) return;
  auto* a = new QAction(QString::fromUtf8("Su&perfície de la tauleta…"), this);
  a->setObjectName("mn_superficie");
  opcions->insertAction(findChild<QAction*>("mn_avis_tauleta"), a);
  connect(a, &QAction::triggered, this, [this, settings] {
    const QString key = "superficie/" + template_key(files_);
    bool ok = false;
    const QString typed = QInputDialog::getText(
        this, "Padix", QString::fromStdString(text_superficie_pregunta()), QLineEdit::Normal,
        settings()->value(key).toString(), &ok);
    if (!ok) return;
    if (typed.trimmed().isEmpty()) {
      settings()->remove(key);
      return;
    }
    if (!llegeix_superficie(typed.toStdString())) {
      avisa(text_superficie_incorrecta(typed.toStdString()));
      return;
    }
    settings()->setValue(key, typed.trimmed());
  });
}

void MainWindow::connecta_rotols() {
  view_.set_labels(&e_.tpl(), [this] { return e_.tpl().coverPicture.empty() || rotols_sobre_caratula(); });
  if (auto* opcions = findChild<QMenu*>("mnOpcions")) {
    act_rotols_ = new QAction(QString::fromUtf8("Mostra els &rètols"), this);
    act_rotols_->setObjectName("mn_rotols");
    act_rotols_->setCheckable(true);
    opcions->insertAction(findChild<QAction*>("mn_avis_tauleta"), act_rotols_);
    // Shown ticked as the open template has it each time the menu opens.
    connect(opcions, &QMenu::aboutToShow, this, [this] {
      act_rotols_->setEnabled(!e_.tpl().coverPicture.empty());
      act_rotols_->setChecked(rotols_sobre_caratula());
    });
    connect(act_rotols_, &QAction::triggered, this, [this](bool on) {
      if (e_.tpl().fileName != kUntitled) {
        QSettings s(QString::fromStdString(folders_.padix + "/" + kLabelChoices), QSettings::IniFormat);
        s.setValue("rotols/" + template_key(files_), on);
      }
      e_.model.redibuixa();
    });
  }
}

}  // namespace padix::app
