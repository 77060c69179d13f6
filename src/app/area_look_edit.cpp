// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "app/area_look_edit.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>

#include "model/area_label.h"
#include "dialogs/area_look_dialog.h"
#include "files/template_paths.h"
#include "i18n/sheet_texts.h"

namespace padix::app {

AreaLookEdit::AreaLookEdit(QWidget* window, Engine& e, FileContext& files, std::string ini)
    : QObject(window), window_(window), e_(e), files_(files), ini_(std::move(ini)) {}

QPushButton* AreaLookEdit::button(QWidget* parent) {
  button_ = new QPushButton(parent);
  button_->setObjectName("BotoAspecte");
  connect(button_, &QPushButton::clicked, this, [this] { edita(); });
  tradueix();
  return button_;
}

void AreaLookEdit::attach_options_menu(QMenu* options) {
  folders_ = new QAction(options);
  folders_->setObjectName("mn_pictogrames");
  connect(folders_, &QAction::triggered, this, [this] { tria_carpetes(); });
  options->addAction(folders_);
  tradueix();
}

void AreaLookEdit::attach_page_menu(QMenu* page) {
  page_picture_ = new QAction(page);
  page_picture_->setObjectName("mn_imatge_pagina");
  connect(page_picture_, &QAction::triggered, this, [this] { imatge_pagina(); });
  page->addAction(page_picture_);
  tradueix();
}

void AreaLookEdit::tradueix() {
  if (page_picture_)
    page_picture_->setText(QString::fromStdString(text_full("&Imatge de la pàgina...", "&Imagen de la página...")));
  if (button_) button_->setText(QString::fromStdString(text_full("Aspecte...", "Aspecto...")));
  if (folders_)
    folders_->setText(QString::fromStdString(text_full("Carpetes de picto&grames...", "Carpetas de picto&gramas...")));
}

void AreaLookEdit::edita() {
  Template& t = e_.model.t;
  const int k = t.selectedArea;
  if (!t.valid_index(k)) {
    e_.p.beep.beep();
    return;
  }
  if (!index_read_) {
    // Read once, when first needed: the folders may hold many thousands of files.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    index_.llegeix(carpetes_pictogrames(e_.p.profiles, ini_));
    QGuiApplication::restoreOverrideCursor();
    index_read_ = true;
  }
  dialogs::AreaLookDialog d(window_, t.area(k).look, area_label(t.area(k).text), t.folder, e_.p.paths, &index_);
  if (d.exec() != QDialog::Accepted) return;
  const AreaLook look = d.look();
  if (look == t.area(k).look) return;
  copia_seguretat(files_, 1);
  t.area(k).look = look;
  t.modified = true;
  e_.model.redibuixa();
}

void AreaLookEdit::imatge_pagina() {
  Template& t = e_.model.t;
  const auto page = static_cast<std::size_t>(t.currentPage);
  const bool has_own = page <= t.pagePictures.size() && !t.pagePictures[page - 1].empty();
  if (has_own) {
    // Yes chooses another picture, No takes this one away.
    const auto answer = e_.p.dialogs.message_box(
        text_full("Aquesta pàgina té la imatge ", "Esta página tiene la imagen ") + t.pagePictures[page - 1] +
            text_full(". Voleu triar-ne una altra? (No: la pàgina fa servir la caràtula de la plantilla.)",
                      ". ¿Quiere elegir otra? (No: la página usa la carátula de la plantilla.)"),
        "Padix", platform::MessageButtons::YesNoCancel, platform::MessageIcon::Question);
    if (answer == platform::MessageResult::No) {
      copia_seguretat(files_, 1);
      t.pagePictures[page - 1].clear();
      t.modified = true;
      e_.model.redibuixa();
      return;
    }
    if (answer != platform::MessageResult::Yes) return;
  }
  platform::FileDialogRequest req;
  req.title = text_full("Imatge de la pàgina", "Imagen de la página");
  req.filter = text_full("Imatges (*.png *.jpg *.jpeg *.svg *.bmp *.gif)|*.png;*.jpg;*.jpeg;*.svg;*.bmp;*.gif",
                         "Imágenes (*.png *.jpg *.jpeg *.svg *.bmp *.gif)|*.png;*.jpg;*.jpeg;*.svg;*.bmp;*.gif");
  req.initial_folder = t.folder;
  const auto chosen = e_.p.dialogs.open_file(req);
  if (!chosen || chosen->empty()) return;
  copia_seguretat(files_, 1);
  if (t.pagePictures.size() < page) t.pagePictures.resize(page);
  t.pagePictures[page - 1] = relativitza(t.folder, *chosen);
  t.modified = true;
  e_.model.redibuixa();
}

void AreaLookEdit::tria_carpetes() {
  const auto chosen = dialogs::tria_carpetes_pictogrames(window_, carpetes_pictogrames(e_.p.profiles, ini_));
  if (!chosen) return;
  if (!desa_carpetes_pictogrames(e_.p.profiles, ini_, *chosen))
    e_.p.dialogs.message_box(text_full("No s'han pogut desar les carpetes a ", "No se han podido guardar las carpetas en ") + ini_,
                             "Padix", platform::MessageButtons::Ok, platform::MessageIcon::Warning);
  index_read_ = false;
}

}  // namespace padix::app
