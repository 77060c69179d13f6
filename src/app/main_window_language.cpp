// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The program's language chosen from the menu, Qt's own dialogs in it, and the captions written
// out for the tests after each change.
#include <QAction>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTimer>

#include "app/authoring.h"
#include "app/accessibility.h"
#include "app/captions.h"
#include "app/main_window.h"
#include "i18n/messages.h"

namespace padix::app {

void MainWindow::tria_idioma(int item) {
  for (int k = 0; k < 2; ++k) act_idioma_[k]->setChecked(k == item);
  const std::string lang(item == 0 ? kLanguageCatalan : kLanguageSpanish);
  set_language(lang);
  tradueix_qt();
  translate_window();
  if (!run::desa_idioma(e_.p.profiles, ini_path(), lang))
    e_.p.dialogs.message_box(run::text_idioma_no_desat(ini_path()), "Padix",
                             platform::MessageButtons::Ok, platform::MessageIcon::Warning);
  dump_captions_now();
}

// Every caption of the window and of its parts in the language now set.
void MainWindow::translate_window() {
  aplica_idioma(this);
  guardia_->tradueix(this);
  posa_noms_accessibles(this);
  authoring_->tradueix();
  boards_->tradueix();
  look_edit_->tradueix();
}

void MainWindow::tradueix_qt() {
  // Qt's own dialogs (file dialogs, standard buttons) in the program's language.
  QCoreApplication::removeTranslator(&qt_translator_);
  const QString name = language_is_spanish() ? "qtbase_es" : "qtbase_ca";
  if (qt_translator_.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&qt_translator_);
}

void MainWindow::dump_captions_soon() {
  if (caption_dump_.isEmpty() || dump_pending_) return;
  dump_pending_ = true;
  QTimer::singleShot(0, this, [this] {
    dump_pending_ = false;
    dump_captions_now();
  });
}

void MainWindow::dump_captions_now() {
  if (caption_dump_.isEmpty()) return;
  // Where the on-screen tablet's square lies in the window, for clicks from outside.
  const QRectF sq = tauvirt_->drawing_square();
  const QPoint at = tauvirt_->mapTo(this, sq.topLeft().toPoint());
  tauvirt_->setProperty("padix_square", tauvirt_->isVisible()
      ? QString("%1 %2 %3 %4").arg(at.x()).arg(at.y()).arg(sq.width()).arg(sq.height())
      : QString());
  QStringList drawn;
  for (const Outline& o : tauvirt_->outlines())
    drawn << QString("%1,%2,%3,%4").arg(o.x0).arg(o.y0).arg(o.x1).arg(o.y1);
  tauvirt_->setProperty("padix_outlines", drawn.join(' '));
  // And the editor's overlay, for drags from outside.
  const QRectF ov = px_area_->drawing_square();
  const QPoint o = px_area_->mapTo(this, ov.topLeft().toPoint());
  px_area_->setProperty("padix_square", px_area_->isVisible()
      ? QString("%1 %2 %3 %4").arg(o.x()).arg(o.y()).arg(ov.width()).arg(ov.height())
      : QString());
  if (auto* fin = run_panel_->findChild<QWidget*>("BotoFinalitzar")) {
    const QPoint f = fin->mapTo(this, QPoint(0, 0));
    fin->setProperty("padix_square", fin->isVisible()
        ? QString("%1 %2 %3 %4").arg(f.x()).arg(f.y()).arg(fin->width()).arg(fin->height())
        : QString());
  }
  dump_captions(this, caption_dump_);
}

}  // namespace padix::app
