// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The main window's editing commands: tools, the rubber band on the overlay, the area and page
// menus, the subdivision dialog and the page-model panel. The logic is the Editor's; this only
// connects the widgets to it.
#include <QAction>
#include <QBoxLayout>
#include <QFrame>
#include <QPlainTextEdit>
#include <QToolButton>

#include "app/area_clipboard.h"
#include "app/captions.h"
#include "app/main_window.h"
#include "dialogs/page_model_panel.h"
#include "dialogs/subdivide_dialog.h"
#include "i18n/messages.h"
#include "model/editor_texts.h"

namespace padix::app {

void MainWindow::connecta_editor() {
  edit_.copia_seguretat = [this] { copia_seguretat(files_, 0); };
  // The mouse and the tablet never draw at once; the tablet comes back as it was.
  edit_.entrada_tauleta = [this](bool on) {
    if (!on) {
      tablet_before_drag_ = poller_.tauleta_activa;
      if (tablet_before_drag_) poller_.activa_tauleta(false);
    } else if (tablet_before_drag_) {
      tablet_before_drag_ = false;
      poller_.activa_tauleta(true);
    }
  };
  edit_.eina_canviada = [this](int tool) { mostra_eina(tool); };
  edit_.goma_canviada = [this] {
    const auto g = edit_.goma();
    px_area_->set_rubber_band(g ? std::optional<QRect>(QRect(QPoint(g->inici.x, g->inici.y),
                                                             QPoint(g->fi.x, g->fi.y)))
                                : std::nullopt);
  };
  edit_.avisa = [this](const char* caption) { avisa(tradueix(caption)); };

  // A click selects and keeps the focus on the sheet, where Delete, the arrows and the
  // clipboard keys act on the area; Tab or Enter goes on to its text.
  connect(px_area_, &OverlayPicture::pressed, this, [this](QPointF pt) {
    px_area_->setFocus(Qt::MouseFocusReason);
    edit_.prem(pt.x(), pt.y());
  });
  px_area_->setMouseTracking(true);
  connect(px_area_, &OverlayPicture::hovered, this, [this](QPointF pt) {
    if (edit_.eina() != kEinaSeleccio) return;
    const int held = edit_.agafa_a(pt.x(), pt.y());
    const bool lr = held & (kVoraEsquerra | kVoraDreta), tb = held & (kVoraDalt | kVoraBaix);
    const bool falling = held == (kVoraEsquerra | kVoraDalt) || held == (kVoraDreta | kVoraBaix);
    if (lr && tb) px_area_->setCursor(falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
    else if (lr) px_area_->setCursor(Qt::SizeHorCursor);
    else if (tb) px_area_->setCursor(Qt::SizeVerCursor);
    else if (held == kAgafaArea) px_area_->setCursor(Qt::SizeAllCursor);
    else px_area_->unsetCursor();
  });
  connect(px_area_, &OverlayPicture::key_pressed, this, [this](int key, int modifiers) {
    const int step = (modifiers & Qt::ShiftModifier) ? 5 : 1;
    switch (key) {
      case Qt::Key_Left: edit_.desplaca(-step, 0); break;
      case Qt::Key_Right: edit_.desplaca(step, 0); break;
      case Qt::Key_Up: edit_.desplaca(0, -step); break;
      case Qt::Key_Down: edit_.desplaca(0, step); break;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        if (e_.tpl().valid_index(e_.tpl().selectedArea)) tx_text_->setFocus(Qt::TabFocusReason);
        break;
      case Qt::Key_C: copia_arees(edit_.arees_seleccionades()); break;
      case Qt::Key_X:
        copia_arees(edit_.arees_seleccionades());
        edit_.retalla();
        break;
      case Qt::Key_V:
        if (!edit_.enganxa(arees_copiades())) e_.p.beep.beep();
        break;
      default: break;
    }
  });
  connect(px_area_, &OverlayPicture::moved, this, [this](QPointF pt) { edit_.mou(pt.x(), pt.y()); });
  connect(px_area_, &OverlayPicture::released, this,
          [this](QPointF pt) { edit_.deixa_anar(pt.x(), pt.y()); });
  connect(px_area_, &OverlayPicture::delete_pressed, this, [this] { edit_.elimina_area(); });

  connect(act_fletxa_, &QAction::triggered, this, [this] { edit_.tria_eina(kEinaSeleccio); });
  connect(act_area_, &QAction::triggered, this, [this] { edit_.tria_eina(kEinaDibuix); });
  connect(act_goma_, &QAction::triggered, this, [this] { edit_.elimina_area(); });
  act_area_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  act_fletxa_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));

  // Pages and areas from the keyboard too.
  const std::pair<const char*, QKeySequence> keys[] = {
      {"pAG_ANT", QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
      {"PAG_SEG", QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
      {"PrevArea", QKeySequence(Qt::ALT | Qt::Key_PageUp)},
      {"NextArea", QKeySequence(Qt::ALT | Qt::Key_PageDown)}};
  for (const auto& [name, key] : keys)
    if (auto* b = findChild<QToolButton*>(name)) b->setShortcut(key);

  auto on = [this](const char* name, auto slot) {
    if (auto* a = findChild<QAction*>(name)) connect(a, &QAction::triggered, this, slot);
  };
  on("area_maxima", [this] { edit_.area_maxima(); });
  on("MnuQuad", [this] { subdivideix(); });
  on("EliminarArea", [this] { edit_.elimina_area(); });
  on("AfegirArea", [this] { edit_.afegeix_area(); });
  on("Afg", [this] { obre_models(UsModel::obrir); });
  on("EliminarPagina", [this] { elimina_pagina(); });
  on("Enganxar_Pagina", [this] { obre_models(UsModel::enganxar); });
  on("DesarPagina", [this] { obre_models(UsModel::desar); });

  // The page-model panel sits at the top of the area editor while it is open.
  if (auto* side = findChild<QFrame*>("EditorArea")) {
    page_panel_ = new dialogs::PageModelPanel(side);
    if (auto* box = qobject_cast<QBoxLayout*>(side->layout())) box->insertWidget(0, page_panel_);
    connect(page_panel_, &dialogs::PageModelPanel::acceptat, this, [this] { accepta_models(); });
    connect(page_panel_, &dialogs::PageModelPanel::abandonat, this,
            [this] { px_area_->setFocus(Qt::OtherFocusReason); });
  }
  mostra_eina(edit_.eina());
}

void MainWindow::mostra_eina(int tool) {
  (tool == kEinaDibuix ? act_area_ : act_fletxa_)->setChecked(true);
  if (tool == kEinaDibuix)
    px_area_->setCursor(Qt::CrossCursor);
  else
    px_area_->unsetCursor();
}

void MainWindow::subdivideix() {
  if (!edit_.inicia_subdivisio()) return;
  dialogs::SubdivideDialog dialog(this);
  aplica_idioma(&dialog);
  if (dialog.exec() != QDialog::Accepted) return;
  switch (edit_.subdivideix(dialog.files(), dialog.columnes())) {
    case ResultatSubdivisio::massa_petita: avisa(tradueix(kTextMassaPetita)); break;
    case ResultatSubdivisio::massa_arees: avisa(tradueix(kTextMassaArees)); break;
    default: break;
  }
}

void MainWindow::elimina_pagina() {
  const auto answer = e_.p.dialogs.message_box(missatge(Msg::AskDeletePage), "Padix",
                                               platform::MessageButtons::OkCancel,
                                               platform::MessageIcon::Error);
  if (answer != platform::MessageResult::Ok) return;
  edit_.elimina_pagina();
}

void MainWindow::obre_models(UsModel us) {
  if (!page_panel_) return;
  page_panel_->obre(us, llista_models(folders_.padix));
  dump_captions_now();
}

void MainWindow::accepta_models() {
  const bool ball = run::plantilla_ball(devices_, config_.model);
  accepta_model(files_, edit_, {page_panel_->us(), page_panel_->nom(), page_panel_->mode_insercio(), ball});
  px_area_->setFocus(Qt::OtherFocusReason);
}

}  // namespace padix::app
