// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The main window's messages that never stop the pupil: status lines, the fading notice, the
// session log and its Help menu entry; and the watch over launched programs' windows.
#include <QAction>
#include <QBoxLayout>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>
#include <cstdlib>

#include "actions/launch_wait.h"
#include "app/desktop_open.h"
#include "app/main_window.h"
#include "app/notice_board.h"
#include "app/qt_clock.h"
#include "app/teacher_exit_key.h"
#include "i18n/messages.h"
#include "i18n/delivery_texts.h"

namespace padix::app {

namespace {

QString u(const std::string& s) { return QString::fromStdString(s); }

// Launched windows are met through window changes; this slow tick only ends the waits of
// programs that never show one.
constexpr int kLaunchTickMs = 500;

}  // namespace

void MainWindow::set_notices(NoticeBoard* board) {
  notices_ = board;
  if (!board) return;
  if (!run_status_) {
    run_status_ = new QLabel(run_panel_);
    run_status_->setObjectName("EstatExecucio");
    run_status_->setWordWrap(true);
    run_status_->setFocusPolicy(Qt::NoFocus);
    run_status_->hide();
    if (auto* v = qobject_cast<QBoxLayout*>(run_panel_->layout())) v->addWidget(run_status_);
    auto* editor_line = new QLabel(this);
    editor_line->setObjectName("EstatMissatge");
    statusBar()->addWidget(editor_line, 2);
    board->set_status_lines(run_status_, editor_line);
    board->set_anchor(this);

    if (auto* help = findChild<QMenu*>("mnAjuda")) {
      auto* log = new QAction(u(text_registre_menu()), this);
      log->setObjectName("mn_registre");
      QAction* before = nullptr;
      for (QAction* a : help->actions())
        if (a->isSeparator()) before = a;
      help->insertAction(before, log);
      connect(help, &QMenu::aboutToShow, log, [log] { log->setText(u(text_registre_menu())); });
      connect(log, &QAction::triggered, this, [this] {
        const std::string file = notices_->log().fitxer();
        if (!QFile::exists(u(file))) {
          e_.p.dialogs.message_box(text_registre_buit(file), "Padix", platform::MessageButtons::Ok,
                                   platform::MessageIcon::Information);
          return;
        }
        obre_per_a_l_usuari(this, e_.p.processes, QUrl::fromLocalFile(u(file)).toString().toStdString(),
                            [this, file] { avisa(text_registre_buit(file)); });
      });
    }
  }
  if (!exit_key_) {
    exit_key_ = new TeacherExitKey(this);
    if (const char* ms = std::getenv("PADIX_FINISH_HOLD_MS")) exit_key_->set_hold_ms(std::atoi(ms));
    exit_key_->held = [this] {
      if (mode_.actiu) mode_.finalitzar_aplicacio();
    };
    exit_key_->released_early = [this] { avisa_com_sortir(); };
    mode_.en_canvi = [this](bool on) {
      exit_key_->set_active(on);
      if (on && notices_) desktop_limits_.en_iniciar(e_.p.keys, e_.p.pointer, *notices_);
    };
  }
  if (auto* clock = dynamic_cast<QtClock*>(&e_.p.clock)) {
    clock->on_window_change = [this] {
      if (!e_.state.llancaments_pendents.empty() && e_.waiting == 0) resol_llancaments(e_);
    };
  }
}

void MainWindow::avisa_com_sortir() {
  const std::string text =
      text_com_sortir(language_is_spanish() ? TeacherExitKey::kKeysEs : TeacherExitKey::kKeys);
  if (notices_) notices_->notify(text);
}

void MainWindow::waiting_for(const std::string& program) {
  if (notices_) notices_->status(program.empty() ? std::string() : text_esperant(program));
}

void MainWindow::launch_pending() {
  if (!launch_timer_) {
    launch_timer_ = new QTimer(this);
    launch_timer_->setObjectName("EsperaFinestres");
    launch_timer_->setInterval(kLaunchTickMs);
    connect(launch_timer_, &QTimer::timeout, this, [this] {
      // A key run waiting settles them itself.
      if (e_.waiting > 0) return;
      if (!resol_llancaments(e_)) launch_timer_->stop();
    });
  }
  launch_timer_->start();
}

}  // namespace padix::app
