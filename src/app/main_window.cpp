// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "app/main_window.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "actions/execute_text.h"
#include "app/authoring.h"
#include "app/window_fit.h"
#include "files/template_file.h"

namespace padix::app {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The editor's size where the screen has room for it.
constexpr QSize kEditorSize{1120, 720};
// The on-screen tablet's size and place per template, in the Padix folder.
constexpr const char* kTabletPlaces = "tauleta-pantalla.ini";

}  // namespace

// The window's part of reading and saving templates.
class MainWindowFiles : public FileWindow {
 public:
  explicit MainWindowFiles(MainWindow& w) : w_(w) {}
  void set_window_title(const std::string& t) override {
    w_.titol(t);
    w_.mostra_cami();
  }
  void set_cover(std::shared_ptr<const platform::Picture> pic) override { w_.posa_caratula(pic); }
  void set_sound_check(bool on) override { w_.marca_so(on); }
  void set_clip_controls_visible(bool visible) override { w_.mostra_clip(visible); }
  void hide_aux_keyboard() override { w_.amaga_tec_aux(); }
  void start_program_read(const std::string&) override {
    w_.authoring_->start_program_read(w_.e_.tpl().startProgram);
  }

 private:
  MainWindow& w_;
};

MainWindow::MainWindow(Engine& engine, run::Dispositius& devices, Carpetes folders)
    : e_(engine),
      devices_(devices),
      folders_(std::move(folders)),
      edit_(engine.model, engine.p.beep),
      run_window_(engine.model, engine.p.keys),
      poller_(engine, devices, run_window_),
      mode_(engine, poller_, run_window_),
      files_window_(std::make_unique<MainWindowFiles>(*this)),
      files_{engine.model, engine.p, folders_.padix, files_window_.get()},
      guardia_(std::make_unique<GuardiaProgrames>(engine, this, folders_.padix,
                                                  folders_.instal_lacio)) {
  setObjectName("Padix");
  // The empty template's title from the first frame; message boxes alone are titled "Padix".
  setWindowTitle(q(titol_finestra(kUntitled)));
  e_.app = this;
  e_.program_folder = folders_.padix;
  e_.model.set_view(&view_);
  view_.filled = [this] {
    sheet_display_.refresh(e_.model.t);
    dump_captions_soon();
  };
  mode_.demana_desar = [this] { demana_desar(); };

  build_timers();
  build_menus();
  authoring_ = new Authoring(this, e_, files_, programes_, folders_.padix);
  authoring_->attach_file_menu(findChild<QMenu*>("mnFitxers"));
  boards_ = new BoardExchange(this, files_, [this](const std::string& path) { carrega(path); });
  boards_->attach_file_menu(findChild<QMenu*>("mnFitxers"));
  authoring_->attach_programming_menu(findChild<QMenu*>("mnProgramacio"));
  build_toolbar();

  build_pages();
  build_status_bar();
  attach_views();

  ajusta_a_pantalla(this, kEditorSize);
}

// The poller's two timers, and what it does with a press it finds.
void MainWindow::build_timers() {
  timer1_ = new QTimer(this);
  timer1_->setObjectName("Timer1");
  timer3_ = new QTimer(this);
  timer3_->setObjectName("Timer3");
  // PADIX_TRACE_PRESSES names a file that gets, once each press (on-screen or from a device)
  // has run, the monotonic time (ns) it was handed on at: the latency benchmarks' starting
  // point.
  if (const char* trace = std::getenv("PADIX_TRACE_PRESSES")) trace_presses_ = trace;
  poller_.activa = [this] {
    const auto seen = std::chrono::steady_clock::now();
    activa_area(e_);
    if (trace_presses_.empty()) return;
    if (std::FILE* f = std::fopen(trace_presses_.c_str(), "a")) {
      std::fprintf(f, "%lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                    seen.time_since_epoch()).count()));
      std::fclose(f);
    }
  };
  // A click runs as soon as the window is back in its loop, not at the next tick.
  poller_.desperta = [this] { QTimer::singleShot(0, this, [this] { poller_.clics_pendents(); }); };
  connect(timer1_, &QTimer::timeout, this, [this] { poller_.tick_timer1(); });
  connect(timer3_, &QTimer::timeout, this, [this] { poller_.tick_timer3(); });
}

// The editor and run mode's on-screen tablet, one shown at a time.
void MainWindow::build_pages() {
  pages_ = new QStackedWidget(this);
  pages_->setObjectName("Pagines");
  editor_ = build_editor();
  run_panel_ = build_run_panel();
  access_ = new AccessController(this, e_, poller_, run_window_, tauvirt_);
  access_->on_problem = [this](const std::string& text) { status_label_->setText(q(text)); };
  pages_->addWidget(editor_);
  pages_->addWidget(run_panel_);
  run_panel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  setCentralWidget(pages_);
}

// The device's picture and state, and the template's file.
void MainWindow::build_status_bar() {
  status_label_ = new QLabel(this);
  status_label_->setObjectName("EstatTauleta");
  device_picture_ = new QLabel(this);
  device_picture_->setObjectName("Dispositiu");
  device_picture_->setFixedHeight(22);
  statusBar()->addWidget(device_picture_);
  statusBar()->addWidget(status_label_, 1);
  // The template's file; its whole path, folder included, in the tooltip.
  file_label_ = new QLabel(this);
  file_label_->setObjectName("FitxerPlantilla");
  statusBar()->addPermanentWidget(file_label_);
}

// The model, the sheets and run mode reach the controls just built.
void MainWindow::attach_views() {
  view_.attach({{scroll_[0], scroll_[1], scroll_[2], scroll_[3]},
                {tx_coord_[0], tx_coord_[1], tx_coord_[2], tx_coord_[3]},
                tx_text_, tx_app_, option_txt_, option_bmp_, ch_repe_, msg_area_, msg_pagina_,
                px_area_, tauvirt_});
  sheet_display_.attach(px_area_, tauvirt_);
  run_window_.attach({this, pages_, editor_, run_panel_, toolbar_, run_hidden_menus_, timer1_, timer3_,
                      act_tauleta_, status_label_, act_fletxa_, px_area_, tauvirt_,
                      q(folders_.padix + "/" + kTabletPlaces)});
  run_window_.temporitzadors(poller_.timer1, poller_.timer3);
  run_window_.set_editor(&edit_);
  connecta_editor();
  connecta_desfer();
  connecta_rotols();
  connecta_superficie();
  authoring_->attach_area_editor(tx_text_, tx_app_, option_bmp_, findChild<QPushButton*>("BuscaClip"));
}

MainWindow::~MainWindow() {
  e_.app = nullptr;
  e_.model.set_view(nullptr);
}

std::string MainWindow::ini_path() const {
  return folders_.padix + "/" + run::kIniName;
}

}  // namespace padix::app
