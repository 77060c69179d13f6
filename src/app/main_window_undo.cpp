// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Undo and redo of the editor: the many-level history on the template, reached by the menu and
// the keys wherever the focus is, and the undo copy on disk written when the template changed,
// away from the clicks that change it.
#include <QEvent>
#include <QKeyEvent>
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

#include "app/main_window.h"

namespace padix::app {

namespace {

bool undo_or_redo(const QKeyEvent* k) {
  return k->matches(QKeySequence::Undo) || k->matches(QKeySequence::Redo) ||
         k->keyCombination() == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z) ||
         k->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y);
}

// Writing the copy never waits on a click: at most this often, and only after a change.
constexpr int kUndoCopyMs = 1500;

}  // namespace

void MainWindow::connecta_desfer() {
  files_.history = &history_;
  history_.reset(e_.tpl());
  // The text box's typing is the template's: its own undo would only undo letters.
  tx_text_->setUndoRedoEnabled(false);
  tx_app_->installEventFilter(this);
  undo_copy_timer_ = new QTimer(this);
  undo_copy_timer_->setObjectName("CopiaDesfer");
  undo_copy_timer_->setInterval(kUndoCopyMs);
  connect(undo_copy_timer_, &QTimer::timeout, this, [this] {
    // Pending typing is a step of its own once the user pauses.
    history_.mark(e_.tpl());
    if (history_.version() == undo_copy_written_) return;
    undo_copy_written_ = history_.version();
    escriu_copia_desfer(files_);
  });
  undo_copy_timer_->start();
}

void MainWindow::desfes() {
  desfer(files_);
}

void MainWindow::refes() {
  if (!refer(files_)) e_.p.beep.beep();
}

bool MainWindow::filtra_desfer(QObject* watched, QEvent* event) {
  if (watched != tx_text_ && watched != tx_app_ && !qobject_cast<QAbstractSpinBox*>(watched))
    return false;
  if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
  auto* k = static_cast<QKeyEvent*>(event);
  if (!undo_or_redo(k)) return false;
  if (event->type() == QEvent::ShortcutOverride) {
    // Not the field's: the window's shortcut takes the key.
    k->ignore();
    return true;
  }
  // A key press that reached the field anyway runs the window's command.
  k->matches(QKeySequence::Undo) ? desfes() : refes();
  return true;
}

}  // namespace padix::app
