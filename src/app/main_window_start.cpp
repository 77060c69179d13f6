// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The main window's start-up (the settings, the device, the command line's template), the
// start of run mode, and the ways the program ends.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>
#include <filesystem>
#include <system_error>

#include "actions/catalogue.h"
#include "app/authoring.h"
#include "app/accessibility.h"
#include "app/captions.h"
#include "app/device_set.h"
#include "app/main_window.h"
#include "app/notice_board.h"
#include "common/swallowed.h"
#include "common/text.h"
#include "files/drives.h"
#include "files/pxd_import.h"
#include "files/recovery.h"
#include "files/template_file.h"
#include "i18n/messages.h"
#include "i18n/trust_texts.h"
#include "run/command_line.h"
#include "run/desktop_language.h"
#include "run/device_absent.h"
#include "run/speech_start.h"
#include "tracker/ajustos_webcam.h"
#include "tracker/qt/ordre_calibrar.h"

namespace padix::app {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

void MainWindow::arrencada(const std::vector<std::string>& args) {
  Template& t = e_.tpl();
  t.folder = folders_.padix;

  read_catalogue();
  run::prepara_veu(e_);
  apply_settings();
  translate_window();
  t.fileName = kUntitled;
  start_device(args);

  t.selectedArea = 0;
  t.areas.clear();
  t.currentPage = 1;
  titol(titol_finestra(t.fileName));
  poller_.activa_tauleta(true);
  omple_taula_dos();
  open_start_template(args);
  dump_captions_now();
}

void MainWindow::read_catalogue() {
  try {
    e_.state.cataleg_programes.clear();
    programes_ = llegeix_cataleg(e_, fitxer_macros(e_.p.paths, folders_.padix));
    authoring_->catalogue_read();
  } catch (...) {
    // A catalogue that cannot be read leaves the program without one.
    report_swallowed("MACROS.INI");
  }
}

// PADIX.INI and the access settings; the language they choose, or the desktop's.
void MainWindow::apply_settings() {
  config_ = run::llegeix_configuracio(e_.p.profiles, ini_path(), run::idioma_de_l_escriptori());
  guardia_->llegeix_configuracio(ini_path());
  access_->configure(access::read_settings(e_.p.profiles, ini_path()));
  // Scanning's highlight and dwell's progress mark must be seen, even over a printed sheet.
  mode_.tauleta_sempre = access_->settings().method != access::Method::Click;
  act_avis_->setChecked(config_.avis_tauleta);
  e_.state.espera_finestra_ms = config_.espera_finestra_s * 1000;
  set_language(config_.idioma);
  tradueix_qt();
  act_idioma_[language_is_spanish() ? 1 : 0]->setChecked(true);
  // Drive letters of Windows names, when section "Drives" maps any.
  load_drives(e_.p.paths, e_.p.profiles, ini_path());
}

// The configured device opened; when it is missing, why, told as the start allows.
void MainWindow::start_device(const std::vector<std::string>& args) {
  poller_.model = config_.model;
  poller_.interval_lectura = config_.interval_lectura;
  poller_.retard_port = config_.retard_port;
  if (equip_) equip_->prepara(ini_path());
  if (run::inicia_dispositiu(devices_, config_.model, config_.port, config_.retard_port)) {
    const auto code = run::consulta_port(devices_, config_.model, config_.port);
    poller_.nom_port = run::nom_port(code ? *code : 0);
    e_.state.dispositiu_present = true;
    poller_.set_timer1(poller_.timer1.enabled, config_.interval_lectura);
    if (marcam_ && run::es_entrada(devices_, config_.model, run::Entrada::Camera)) {
      poller_.web_inv_h = marcam_->calibratge.web_inv_h;
      poller_.web_inv_v = marcam_->calibratge.web_inv_v;
    }
  } else {
    tell_device_absent(args);
  }
  aplica_model_dispositiu();
  if (const run::DriverModel* d = devices_.model(config_.model))
    if (const auto interval = d->interval_mostreig(config_.retard_port))
      poller_.set_timer3(poller_.timer3.enabled, *interval);
}

// The model, where it was looked for and what to check.
void MainWindow::tell_device_absent(const std::vector<std::string>& args) {
  // Where it was looked for: the serial device, or the camera the tracker tried.
  const bool camera = run::es_entrada(devices_, config_.model, run::Entrada::Camera);
  const std::string where = camera   ? tracker::llegeix_ajustos(e_.p.profiles, ini_path()).camera
                            : equip_ ? equip_->cami_port(config_.port)
                                     : std::string();
  const run::AvisAbsencia avis =
      run::avis_dispositiu_absent(devices_.model(config_.model), config_.model, config_.port, where,
                                  missatge_no_trobat());
  // A machine that runs on-screen on purpose keeps the message in the status bar. A template
  // to run (a pupil's double click) starts without a box.
  std::error_code here_error;
  const bool runs_template =
      run::llegeix_linia_ordres(args, std::filesystem::current_path(here_error).string()).has_value();
  if (runs_template && notices_)
    notices_->notify(avis.text);
  else if (config_.avis_tauleta)
    e_.p.dialogs.message_box(avis.text, "Padix", platform::MessageButtons::Ok,
                             platform::MessageIcon::None);
  e_.state.dispositiu_present = false;
  status_label_->setText(q(avis.titol));
  poller_.nom_port.clear();
}

// The command line's template is run; without one a new template, and the work a signal ended
// last time is offered back.
void MainWindow::open_start_template(const std::vector<std::string>& args) {
  Template& t = e_.tpl();
  std::error_code cwd_error;
  const std::string cwd = std::filesystem::current_path(cwd_error).string();
  if (const auto ordre = run::llegeix_linia_ordres(args, cwd)) {
    if (!ordre->carpeta.empty()) t.folder = ordre->carpeta;
    carrega(upper(ordre->cami));
    // A template that could not be read has said so; there is nothing to run.
    if (t.fileName != kUntitled) {
      activar_aplicacio();
      // Refused, it stays in the editor, in sight.
      if (mode_.actiu && e_.state.dispositiu_present && !mode_.tauleta_sempre) minimitza();
    }
  } else {
    nou_fitxer(true);
    // Work a signal ended last time; with a template to run it waits for an editor start.
    guardia_->recupera(files_);
  }
}

void MainWindow::activar_aplicacio() {
  // A template that may not start its programs stays in the editor, where it can be read.
  if (!guardia_->permet_execucio()) {
    statusBar()->showMessage(q(texts_confianca().obert_a_editor), 30000);
    return;
  }
  if (run_window_.eina() == 1) selecciona_fletxa();
  mode_.activar_aplicacio();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // In run mode the close button, Alt+F4 and the window menu cannot end anything by accident:
  // run mode is left only with the finish button or the teacher's keys held.
  if (!closing_ && mode_.actiu) {
    event->ignore();
    avisa_com_sortir();
    return;
  }
  if (!closing_) {
    bool may_end = true;
    try {
      may_end = pregunta_desar_en_sortir(files_);
    } catch (...) {
      report_swallowed("the save question at exit");
    }
    if (!may_end) {
      // Cancel: the program goes on with the template as it was.
      event->ignore();
      return;
    }
    closing_ = true;
    atura();
  }
  event->accept();
}

void MainWindow::atura() {
  run_window_.desa_lloc();
  timer1_->stop();
  timer3_->stop();
  try {
    if (e_.state.dispositiu_present) run::tanca_dispositiu(devices_, config_.model);
  } catch (...) {
    report_swallowed("closing the device");
  }
}

void MainWindow::acaba_per_senyal() {
  if (closing_) return;
  closing_ = true;
  e_.ending = true;
  // Nobody is there to answer: run mode asks nothing, the editor keeps its work aside.
  if (!mode_.actiu && e_.tpl().modified) {
    try {
      desa_recuperacio(files_);
    } catch (...) {
      report_swallowed("the recovery copy");
    }
  }
  atura();
  if (end_) end_();
  else QCoreApplication::exit(0);
}

void MainWindow::close_program() {
  mode_.finalitzar_aplicacio();
  // Ends at once: no save question, no device steps, nothing more of the running text.
  // Leaving the event loop still runs main's clean-up (the keymap is given back).
  e_.ending = true;
  closing_ = true;
  timer1_->stop();
  timer3_->stop();
  if (end_) end_();
  else QCoreApplication::exit(0);
}

}  // namespace padix::app
