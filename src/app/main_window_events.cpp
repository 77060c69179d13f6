// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The main window's own events, and the area editor's fields: what they store, and the
// auxiliary key panel that follows the keys box's focus.
#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextCursor>
#include <QTimer>

#include "actions/key_panel.h"
#include "app/icons.h"
#include "app/main_window.h"
#include "files/template_file.h"
#include "model/area_record.h"

namespace padix::app {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

void MainWindow::set_tablet_busy(bool busy) {
  busy ? run_window_.cursor_espera() : run_window_.cursor_normal();
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (run_window_.onscreen()) run_window_.refuse_focus_hints();
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Minimising the on-screen tablet would leave the pupil without it.
  if (event->type() == QEvent::WindowStateChange && isMinimized() && mode_.actiu &&
      run_window_.onscreen()) {
    QTimer::singleShot(0, this, [this] { showNormal(); });
    avisa_com_sortir();
  }
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) mode_.activacio_finestra();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Backspace) {
    e_.p.beep.beep();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tauvirt_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
    dump_captions_soon();
  const bool text_click = watched == tx_text_->viewport() && event->type() == QEvent::MouseButtonPress;
  const bool text_focus = watched == tx_text_ && event->type() == QEvent::FocusIn;
  // Before any typing, so an undo brings the text back as it was.
  if (text_click || text_focus) copia_seguretat(files_, 0);
  for (QScrollBar* bar : scroll_)
    if (watched == bar && event->type() == QEvent::FocusOut) copia_seguretat(files_, 0);
  if (filtra_desfer(watched, event)) return true;
  if (watched == tx_text_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
    if (event->type() == QEvent::FocusIn && run_window_.eina() == 1) selecciona_fletxa();
    // The panel goes with the text box's focus; its own buttons never take it.
    key_panel_->setVisible(event->type() == QEvent::FocusIn && act_tec_aux_->isChecked());
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::desa_area(bool refresh) {
  if (view_.filling() || e_.model.busy()) return;
  ControlsArea c;
  c.x0 = static_cast<i16>(scroll_[0]->value());
  c.x1 = static_cast<i16>(scroll_[1]->value());
  c.y0 = static_cast<i16>(scroll_[2]->value());
  c.y1 = static_cast<i16>(scroll_[3]->value());
  c.clipKind = option_bmp_->isChecked() ? 1 : 0;
  c.clipFile = tx_app_->text().toStdString();
  c.text = amb_salts_crlf(tx_text_->toPlainText().toStdString());
  c.repeat = ch_repe_->isChecked() ? 1 : 0;
  if (edit_.desa_area(c, refresh)) {
    view_.set_filling(true);
    tx_app_->clear();
    view_.set_filling(false);
  }
  // The label on the sheet follows the text as it is typed.
  if (!refresh) e_.model.redibuixa();
}

void MainWindow::amaga_tec_aux() {
  act_tec_aux_->setChecked(false);
  act_tec_aux_->setIcon(icona(Icona::TecAuxOff));
  actualitza_tec_aux();
}

void MainWindow::commuta_tec_aux() {
  act_tec_aux_->setIcon(icona(act_tec_aux_->isChecked() ? Icona::TecAuxOn : Icona::TecAuxOff));
  if (run_window_.eina() == 1) selecciona_fletxa();
  actualitza_tec_aux();
}

void MainWindow::actualitza_tec_aux() {
  if (!key_panel_) return;
  const bool focused = tx_text_->hasFocus();
  if (focused) key_panel_->setVisible(act_tec_aux_->isChecked());
  else if (!act_tec_aux_->isChecked()) key_panel_->hide();
}

void MainWindow::insereix_tecla(int n) {
  QTextCursor c = tx_text_->textCursor();
  c.clearSelection();
  c.insertText(q(std::string(key_panel_text(n))));
  tx_text_->setTextCursor(c);
  tx_text_->setFocus();
}

}  // namespace padix::app
