// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The main window's commands of "Opcions" and "Ajuda": the sound, PADIX.INI in a text editor,
// the access method, the manual and the about box.
#include <QAction>
#include <QFile>
#include <QUrl>
#include <cstdlib>

#include "app/desktop_open.h"
#include "app/captions.h"
#include "app/icons.h"
#include "app/main_window.h"
#include "common/text.h"
#include "dialogs/about_box.h"
#include "dialogs/access_dialog.h"
#include "dialogs/access_texts.h"
#include "i18n/desktop_texts.h"
#include "i18n/messages.h"
#include "run/folders.h"

namespace padix::app {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

void MainWindow::commuta_so() {
  const bool on = act_so_->isChecked();
  e_.tpl().so_actiu = on;
  act_so_->setIcon(icona(on ? Icona::SoOn : Icona::SoOff));
}

void MainWindow::edita_ini() {
  const std::string ini = ini_path();
  for (const char* var : {"VISUAL", "EDITOR"}) {
    const char* v = std::getenv(var);
    if (!v || !*v) continue;
    const std::vector<std::string> words = split(trim(v), ' ');
    std::vector<std::string> args(words.begin() + 1, words.end());
    args.push_back(ini);
    if (e_.p.processes.start(words.front(), args, platform::ShowState::Normal)) return;
  }
  obre_per_a_l_usuari(this, e_.p.processes, ini, [this, ini] { avisa(text_ini_no_obert(ini)); });
}

void MainWindow::avisa(const std::string& text) {
  e_.p.dialogs.message_box(text, "Padix", platform::MessageButtons::Ok,
                           platform::MessageIcon::Warning);
}

void MainWindow::obre_ajuda(const char* page) {
  const std::string manual = run::carpeta_manual(folders_.instal_lacio);
  std::string file = manual + "/" + page;
  if (language_is_spanish()) {
    const std::string es = manual + "/es/" + (std::string(page) == "sequencies.html" ? "secuencias.html" : page);
    if (QFile::exists(q(es))) file = es;
  }
  if (!QFile::exists(q(file))) {
    e_.p.beep.beep();
    return;
  }
  obre_per_a_l_usuari(this, e_.p.processes, QUrl::fromLocalFile(q(file)).toString().toStdString(),
                      [this, file] { avisa(text_ajuda_no_oberta(file)); });
}

void MainWindow::obre_metode_acces() {
  dialogs::AccessDialog d(access_->settings(), this);
  if (d.exec() != QDialog::Accepted) return;
  const access::Settings s = d.settings();
  if (!access::write_settings(e_.p.profiles, ini_path(), s))
    avisa(dialogs::text_acces("No s'han pogut desar els ajustos a ").toStdString() + ini_path());
  access_->configure(s);
  mode_.tauleta_sempre = s.method != access::Method::Click;
}

void MainWindow::quant_a() {
  dialogs::AboutBox box(this);
  aplica_idioma(&box);
  box.exec();
}

}  // namespace padix::app
