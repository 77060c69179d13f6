// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// What the running copy does with a second copy's command line.
#include <QApplication>
#include <QTimer>

#include "app/main_window.h"
#include "common/text.h"
#include "run/command_line.h"

namespace padix::app {

namespace {

// A press or a wait is running: the request waits for it, so no text is cut short.
constexpr int kRetryMs = 200;

}  // namespace

void MainWindow::encarrec_extern(const std::vector<std::string>& args, const std::string& cwd) {
  if (closing_) return;
  // Nor inside an open box or dialog: it is carried out once that has been answered.
  if (e_.text_depth > 0 || e_.waiting > 0 || QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
    QTimer::singleShot(kRetryMs, this, [this, args, cwd] { encarrec_extern(args, cwd); });
    return;
  }
  const auto ordre = run::llegeix_linia_ordres(args, cwd);
  if (!ordre) {
    // Started again from the menu: the teacher is looking for the window.
    if (isMinimized()) showNormal();
    show();
    raise();
    if (!run_window_.onscreen()) activateWindow();
    return;
  }
  if (mode_.actiu) mode_.finalitzar_aplicacio();
  if (e_.tpl().modified) demana_desar();
  if (!ordre->carpeta.empty()) e_.tpl().folder = ordre->carpeta;
  const std::string before = e_.tpl().fileName;
  carrega(upper(ordre->cami));
  // A template that could not be read has said so; the editor stays as it is.
  if (e_.tpl().fileName == kUntitled || (e_.tpl().fileName == before && e_.tpl().modified)) return;
  activar_aplicacio();
  if (e_.state.dispositiu_present) minimitza();
}

}  // namespace padix::app
