#include "app/main_window.h"
#include "app/device_set.h"
#include "i18n/trust_texts.h"

#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLayout>
#include <QWindow>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStringList>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <system_error>

#include "actions/catalogue.h"
#include "actions/execute_text.h"
#include "actions/key_panel.h"
#include "actions/programs.h"
#include "app/authoring.h"
#include "app/accessibility.h"
#include "app/canvas_area.h"
#include "app/desktop_open.h"
#include "app/editor_layout.h"
#include "app/finish_button.h"
#include "app/notice_board.h"
#include "app/captions.h"
#include "app/icons.h"
#include "app/window_fit.h"
#include "common/file_names.h"
#include "common/path_resolver.h"
#include "common/text.h"
#include "dialogs/about_box.h"
#include "dialogs/access_dialog.h"
#include "dialogs/access_texts.h"
#include "files/drives.h"
#include "files/example_templates.h"
#include "files/pxd_import.h"
#include "files/recovery.h"
#include "files/template_file.h"
#include "i18n/desktop_texts.h"
#include "i18n/filters.h"
#include "i18n/messages.h"
#include "platform/qt/qt_picture.h"
#include "run/command_line.h"
#include "run/desktop_language.h"
#include "run/device_absent.h"
#include "run/folders.h"
#include "run/speech_start.h"
#include "tracker/ajustos_webcam.h"
#include "tracker/qt/ordre_calibrar.h"
#include "common/swallowed.h"

namespace padix::app {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
QString u(const char* s) { return QString::fromUtf8(s); }

// The editor's size where the screen has room for it.
constexpr QSize kEditorSize{1120, 720};
// The on-screen tablet's size and place per template, in the Padix folder.
constexpr const char* kTabletPlaces = "tauleta-pantalla.ini";
// Between the sheet and the finish button, so a press aimed at the sheet never reaches it.
constexpr int kFinishGap = 24;

// The captions of the auxiliary key panel, in the order of its 31 texts.
const char* const kKeyCaptions[kKeyPanelButtons] = {
    "Ins", "Inici", "Re.Pg", "F2",  "Supr", "Fi",  "Av.Pg", "F3",  "Tab",  "Retr", "BloqNum",
    "F4",  "Esc",   " Imp.P", "Bloc.Desp", "F5", "←", "↑", "→", "+", "Pausa", "↓", "Intro",
    "F6",  "%",     "F11",  "F10", "F9",  "F8",  "F1",  "F7"};

// Where each panel button sits (row, column), six to a row: editing keys, then arrows and
// signs, then the function keys.
const int kKeyPlace[kKeyPanelButtons][2] = {
    {0, 0}, {0, 1}, {0, 2}, {3, 3}, {1, 0}, {1, 1}, {1, 2}, {3, 4}, {0, 4}, {0, 5}, {1, 5},
    {3, 5}, {0, 3}, {3, 0}, {3, 1}, {4, 0}, {2, 0}, {2, 1}, {2, 3}, {2, 4}, {1, 4}, {2, 2},
    {1, 3}, {4, 1}, {2, 5}, {5, 0}, {4, 5}, {4, 4}, {4, 3}, {3, 2}, {4, 2}};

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
  build_menus();
  authoring_ = new Authoring(this, e_, files_, programes_, folders_.padix);
  authoring_->attach_file_menu(findChild<QMenu*>("mnFitxers"));
  boards_ = new BoardExchange(this, files_, [this](const std::string& path) { carrega(path); });
  boards_->attach_file_menu(findChild<QMenu*>("mnFitxers"));
  authoring_->attach_programming_menu(findChild<QMenu*>("mnProgramacio"));
  build_toolbar();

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

  ajusta_a_pantalla(this, kEditorSize);
}

MainWindow::~MainWindow() {
  e_.app = nullptr;
  e_.model.set_view(nullptr);
}

std::string MainWindow::ini_path() const {
  return folders_.padix + "/" + run::kIniName;
}

QAction* MainWindow::action(QMenu* menu, const char* name, const char* caption, bool enabled) {
  auto* a = new QAction(u(caption), this);
  a->setObjectName(name);
  a->setEnabled(enabled);
  menu->addAction(a);
  return a;
}

void MainWindow::build_menus() {
  QMenuBar* bar = menuBar();
  auto menu = [&](const char* name, const char* caption) {
    QMenu* m = bar->addMenu(u(caption));
    m->setObjectName(name);
    m->menuAction()->setObjectName(QString(name) + "_menu");
    run_hidden_menus_ << m;
    return m;
  };

  QMenu* fitxers = menu("mnFitxers", "&Fitxers");
  QAction* nou = action(fitxers, "NouFitxer", "&Nou");
  nou->setIcon(icona(Icona::Nou));
  nou->setShortcut(QKeySequence::New);
  connect(nou, &QAction::triggered, this, [this] { nou_fitxer(false); });
  QAction* obrir = action(fitxers, "ObrirFitxer", "&Obrir ...");
  obrir->setIcon(icona(Icona::Obrir));
  obrir->setShortcut(QKeySequence::Open);
  connect(obrir, &QAction::triggered, this, [this] { obre_fitxer(); });
  QAction* exemple = action(fitxers, "ObrirExemple", "Obre un e&xemple…");
  connect(exemple, &QAction::triggered, this, [this] { obre_exemple(); });
  QAction* desar = action(fitxers, "DesarFitxer", "&Desar");
  desar->setIcon(icona(Icona::Desar));
  desar->setShortcut(QKeySequence::Save);
  connect(desar, &QAction::triggered, this, [this] { desa_fitxer(); });
  QAction* desar_com = action(fitxers, "DesarComFitxer", "Desar &com…");
  desar_com->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  connect(desar_com, &QAction::triggered, this, [this] { padix::desa_com(files_); });
  QAction* desfer = action(fitxers, "mn_undo", "Des&fer");
  desfer->setShortcut(QKeySequence::Undo);
  connect(desfer, &QAction::triggered, this, [this] { desfes(); });
  QAction* refer = action(fitxers, "mn_redo", "&Refer");
  refer->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  connect(refer, &QAction::triggered, this, [this] { refes(); });
  fitxers->addSeparator();
  action(fitxers, "Desarlamima", "Desar &làmina", false);
  action(fitxers, "DesarPant", "Desar &mini-làmina", false);
  fitxers->addSeparator();
  act_activar_ = action(fitxers, "mn_activar", "&Activar aplicació");
  act_activar_->setIcon(icona(Icona::Inici));
  act_activar_->setShortcut(Qt::Key_F5);
  connect(act_activar_, &QAction::triggered, this, [this] { activar_aplicacio(); });
  QAction* fin = action(fitxers, "mn_finalitzar", "F&inalitzar Aplicació");
  connect(fin, &QAction::triggered, this, [this] { mode_.finalitzar_aplicacio(); });
  fitxers->addSeparator();
  QAction* sortir = action(fitxers, "mn_sortir", "&Sortir");
  sortir->setShortcut(QKeySequence::Quit);
  connect(sortir, &QAction::triggered, this, &QWidget::close);

  QMenu* opcions = menu("mnOpcions", "&Opcions");
  if (!look_edit_) look_edit_ = new AreaLookEdit(this, e_, files_, ini_path());
  act_so_ = action(opcions, "mn_so", "&So actiu");
  act_so_->setCheckable(true);
  act_so_->setIcon(icona(Icona::SoOff));
  connect(act_so_, &QAction::triggered, this, [this] { commuta_so(); });
  act_tec_aux_ = action(opcions, "tecAux", "Teclat &auxiliar");
  act_tec_aux_->setCheckable(true);
  act_tec_aux_->setIcon(icona(Icona::TecAuxOff));
  connect(act_tec_aux_, &QAction::triggered, this, [this] { commuta_tec_aux(); });
  act_avis_ = action(opcions, "mn_avis_tauleta", "A&vís quan no hi ha tauleta");
  act_avis_->setCheckable(true);
  act_avis_->setChecked(true);
  connect(act_avis_, &QAction::triggered, this, [this](bool on) {
    config_.avis_tauleta = on;
    run::desa_avis_tauleta(e_.p.profiles, ini_path(), on);
  });
  QAction* acces = action(opcions, "mn_metode_acces", "Mèto&de d'accés...");
  connect(acces, &QAction::triggered, this, [this] { obre_metode_acces(); });
  opcions->addSeparator();
  QMenu* idioma = opcions->addMenu(u("&Idioma"));
  idioma->setObjectName("m_idioma");
  idioma->menuAction()->setObjectName("m_idioma_menu");
  auto* group = new QActionGroup(this);
  for (int k = 0; k < 2; ++k) {
    act_idioma_[k] = action(idioma, k == 0 ? "m_idioma_0" : "m_idioma_1",
                            k == 0 ? "&Català" : "&Español");
    act_idioma_[k]->setCheckable(true);
    group->addAction(act_idioma_[k]);
    connect(act_idioma_[k], &QAction::triggered, this, [this, k] { tria_idioma(k); });
  }
  QAction* ini = action(opcions, "mn_editar_ini", "&Editar PADIX.INI");
  connect(ini, &QAction::triggered, this, [this] { edita_ini(); });
  QAction* confianca = action(opcions, GuardiaProgrames::kMenuName, texts_confianca().carpetes_menu.c_str());
  connect(confianca, &QAction::triggered, this, [this] { guardia_->edita_carpetes(); });
  look_edit_->attach_options_menu(opcions);
  opcions->addSeparator();
  action(opcions, "mn_config_auto", "&Configuració automàtica");
  action(opcions, "mn_config_test", "Con&figuració i test");
  act_test_ = action(opcions, "mn_test", "&Test de la tauleta");
  build_device_commands();
  QAction* calibrar = action(opcions, "mn_calibrar", "Calibrar &Marcam", false);
  connect(calibrar, &QAction::triggered, this, [this] { calibra_marcam(); });

  QMenu* prog = menu("mnProgramacio", "P&rogramació");
  action(prog, "DadesPlant", "&Dades inicials", false);
  for (const auto& [name, caption] : {std::pair{"mnOrdres", "&Ordres"}, {"mnMemoria", "&Memòria"},
                                      {"mnMacros", "Ma&cros"}}) {
    QMenu* sub = prog->addMenu(u(caption));
    sub->setObjectName(name);
    sub->menuAction()->setObjectName(QString(name) + "_menu");
    sub->setEnabled(false);
    if (QString(name) == "mnMacros") {
      action(sub, "mnCarregarMacros", "&Carregar macros", false);
      action(sub, "mnSeleccionar", "&Seleccionar", false);
    }
  }

  QMenu* pagina = menu("MenuPagina", "&Pàgina");
  action(pagina, "Afg", "&Afegir");
  action(pagina, "EliminarPagina", "&Eliminar");
  action(pagina, "Enganxar_Pagina", "En&ganxar");
  action(pagina, "DesarPagina", "&Desar");
  look_edit_->attach_page_menu(pagina);

  QMenu* area = menu("MenuArea", "Àr&ea");
  action(area, "area_maxima", "Àrea &Màxima");
  action(area, "MnuQuad", "&Subdividir");
  action(area, "EliminarArea", "&Eliminar");
  action(area, "AfegirArea", "&Afegir");

  QMenu* ajuda = menu("mnAjuda", "&Ajuda");
  QAction* index = action(ajuda, "mn_index", "Í&ndex de l'ajuda");
  index->setShortcut(QKeySequence::HelpContents);
  connect(index, &QAction::triggered, this, [this] { obre_ajuda("index.html"); });
  QAction* seq = action(ajuda, "mn_sequencies", "&Seqüències de tecles");
  connect(seq, &QAction::triggered, this, [this] { obre_ajuda("sequencies.html"); });
  ajuda->addSeparator();
  QAction* quant = action(ajuda, "mn_quant", "&Quant al Padix...");
  connect(quant, &QAction::triggered, this, [this] { quant_a(); });
}

void MainWindow::build_toolbar() {
  toolbar_ = addToolBar(u("Eines"));
  toolbar_->setObjectName("BarraEines");
  toolbar_->setMovable(false);
  toolbar_->setIconSize(QSize(24, 24));
  toolbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  auto named = [&](QAction* a, const char* name) {
    toolbar_->addAction(a);
    if (QWidget* w = toolbar_->widgetForAction(a)) w->setObjectName(name);
  };
  named(findChild<QAction*>("NouFitxer"), "BotoNou");
  named(findChild<QAction*>("ObrirFitxer"), "BotoObrir");
  named(findChild<QAction*>("DesarFitxer"), "BotoDesar");
  toolbar_->addSeparator();
  named(act_activar_, "BotoInici");
  act_tauleta_ = new QAction(icona(Icona::TauletaOff), u("Tauleta activa"), this);
  act_tauleta_->setObjectName("mn_tauleta");
  connect(act_tauleta_, &QAction::triggered, this, [this] { poller_.boto_tauleta(); });
  named(act_tauleta_, "BotoTauleta");
  named(act_so_, "BotoSo");
  named(act_tec_aux_, "BotoTecAux");
  toolbar_->addSeparator();
  auto* tools = new QActionGroup(this);
  act_fletxa_ = new QAction(icona(Icona::Fletxa), u("Seleccionar"), this);
  act_fletxa_->setObjectName("mn_fletxa");
  act_fletxa_->setCheckable(true);
  act_fletxa_->setChecked(true);
  tools->addAction(act_fletxa_);
  named(act_fletxa_, "BotoFletxa");
  act_area_ = new QAction(icona(Icona::Area), u("&Dibuixar"), this);
  act_area_->setObjectName("mn_dibuixar");
  act_area_->setCheckable(true);
  tools->addAction(act_area_);
  named(act_area_, "BotoArea");
  act_goma_ = new QAction(icona(Icona::Goma), u("&Eliminar"), this);
  act_goma_->setObjectName("mn_goma");
  named(act_goma_, "Boto_goma");
  toolbar_->addSeparator();
  auto* ajuda = new QAction(icona(Icona::Ajuda), u("Ajuda..."), this);
  ajuda->setObjectName("mn_ajuda_boto");
  connect(ajuda, &QAction::triggered, this, [this] { obre_ajuda("index.html"); });
  named(ajuda, "BotoAjuda");
}

QWidget* MainWindow::build_editor() {
  auto* w = new QWidget(this);
  w->setObjectName("Editor");
  // The overlay with the x bars beneath it and the y bars beside it, along its axes.
  auto* canvas = new CanvasArea(w);
  canvas->setObjectName("Llenc");
  px_area_ = new OverlayPicture(canvas);
  px_area_->setObjectName("PXArea");
  // Reached with Tab too: the Delete key deletes the selected area there.
  px_area_->setFocusPolicy(Qt::StrongFocus);

  static const char* const names[4] = {"ScrollX0", "scrollx1", "ScrollY0", "ScrollY1"};
  static const char* const labels[4] = {"TxX0", "TxX1", "TxY0", "TxY1"};
  static const char* const captions[4] = {"X0:", "X1:", "Y0:", "Y1:"};
  static const char* const caption_names[4] = {"LblX0", "LblX1", "LblY0", "LblY1"};
  QLabel* caption_labels[4];
  for (int i = 0; i < 4; ++i) {
    const bool horizontal = i < 2;
    scroll_[i] = new QScrollBar(horizontal ? Qt::Horizontal : Qt::Vertical, canvas);
    scroll_[i]->setObjectName(names[i]);
    scroll_[i]->setRange(0, 119);
    // Scroll bars invert their keys by default; an x bar's Right arrow must raise its value.
    if (horizontal) scroll_[i]->setInvertedControls(false);
    // Reached with Tab and moved with the arrows; a click leaves the focus where it was.
    scroll_[i]->setFocusPolicy(Qt::TabFocus);
    // Leaving a bar takes the undo copy, with the bar's edit in it.
    scroll_[i]->installEventFilter(this);
    tx_coord_[i] = new QLabel("0", canvas);
    tx_coord_[i]->setObjectName(labels[i]);
    tx_coord_[i]->setProperty("coord", true);
    caption_labels[i] = new QLabel(u(captions[i]), canvas);
    caption_labels[i]->setObjectName(caption_names[i]);
    caption_labels[i]->setProperty("axis", true);
    connect(scroll_[i], &QScrollBar::valueChanged, this, [this, i](int v) {
      tx_coord_[i]->setText(QString::number(v));
      desa_area(true);
    });
  }
  canvas->set_parts(px_area_, caption_labels, scroll_, tx_coord_);
  // Beside each bar its value as a number field: typed, or stepped with its arrows.
  static const char* const number_names[4] = {"NumX0", "NumX1", "NumY0", "NumY1"};
  QWidget* numbers[4];
  for (int i = 0; i < 4; ++i) {
    auto* n = new QSpinBox(canvas);
    n->setObjectName(number_names[i]);
    n->setRange(0, 119);
    n->setButtonSymbols(QAbstractSpinBox::NoButtons);
    n->setAlignment(Qt::AlignCenter);
    // A typed number counts once it is complete (Enter or leaving the field).
    n->setKeyboardTracking(false);
    n->setFocusPolicy(Qt::StrongFocus);
    n->installEventFilter(this);
    QScrollBar* bar = scroll_[i];
    connect(bar, &QScrollBar::valueChanged, n, [n](int v) {
      const QSignalBlocker quiet(n);
      n->setValue(v);
    });
    connect(n, &QSpinBox::valueChanged, bar, [bar](int v) { bar->setValue(v); });
    numbers[i] = n;
    number_fields_[i] = n;
  }
  canvas->set_numbers(numbers);

  QWidget* side = build_area_editor();
  auto* layout = new EditorLayout(w, canvas, side);
  layout->setContentsMargins(14, 12, 14, 12);
  layout->setSpacing(18);

  // Tab goes from the sheet to the selected area's text, then as the eye does: the bars in
  // their order, then the panel from top to bottom.
  QWidget* order[] = {px_area_, tx_text_, scroll_[0], scroll_[1], scroll_[2], scroll_[3],
                      side->findChild<QWidget*>("pAG_ANT"), side->findChild<QWidget*>("PAG_SEG"),
                      side->findChild<QWidget*>("PrevArea"), side->findChild<QWidget*>("NextArea"),
                      tx_app_, option_txt_, option_bmp_,
                      side->findChild<QWidget*>("BuscaClip"), side->findChild<QWidget*>("VeureClip"),
                      ch_repe_};
  for (std::size_t k = 1; k < std::size(order); ++k) QWidget::setTabOrder(order[k - 1], order[k]);
  return w;
}

QWidget* MainWindow::build_area_editor() {
  auto* side = new QFrame(this);
  side->setObjectName("EditorArea");
  auto* v = new QVBoxLayout(side);
  v->setContentsMargins(14, 12, 14, 12);
  v->setSpacing(8);

  auto nav = [&](const char* prev, const char* next, QLabel*& counter, const char* counter_name,
                 const char* caption, std::function<void()> back, std::function<void()> fwd) {
    auto* row = new QHBoxLayout;
    auto* b1 = new QToolButton(side);
    b1->setObjectName(prev);
    b1->setIcon(icona(Icona::Anterior));
    b1->setAutoRaise(true);
    auto* b2 = new QToolButton(side);
    b2->setObjectName(next);
    b2->setIcon(icona(Icona::Seguent));
    b2->setAutoRaise(true);
    counter = new QLabel(u(caption), side);
    counter->setObjectName(counter_name);
    counter->setAlignment(Qt::AlignCenter);
    counter->setProperty("counter", true);
    connect(b1, &QToolButton::clicked, this, std::move(back));
    connect(b2, &QToolButton::clicked, this, std::move(fwd));
    row->addWidget(b1);
    row->addWidget(counter, 1);
    row->addWidget(b2);
    v->addLayout(row);
  };
  nav("pAG_ANT", "PAG_SEG", msg_pagina_, "MsgPagina", "0/0 pàgines",
      [this] { e_.model.pagina_anterior(); }, [this] { e_.model.pagina_seguent(); });
  nav("PrevArea", "NextArea", msg_area_, "MsgArea", "0/0 àrees",
      [this] { e_.model.area_anterior(); }, [this] { e_.model.area_seguent(); });

  auto* keys_label = new QLabel(u("Tecles:"), side);
  keys_label->setObjectName("LblTecles");
  v->addWidget(keys_label);
  tx_text_ = new QPlainTextEdit(side);
  tx_text_->setObjectName("TxText");
  QFont mono("Monospace");
  mono.setStyleHint(QFont::TypeWriter);
  tx_text_->setFont(mono);
  // Tab moves on; a tab inside the keys is written "{TAB}".
  tx_text_->setTabChangesFocus(true);
  tx_text_->installEventFilter(this);
  tx_text_->viewport()->installEventFilter(this);
  connect(tx_text_, &QPlainTextEdit::textChanged, this, [this] { desa_area(false); });
  v->addWidget(tx_text_, 1);
  v->addWidget(authoring_->insertion_buttons(side));

  key_panel_ = build_key_panel();
  key_panel_->setParent(side);
  key_panel_->hide();
  v->addWidget(key_panel_);

  clip_box_ = new QFrame(side);
  clip_box_->setObjectName("MarcClip");
  auto* cg = new QGridLayout(clip_box_);
  cg->setContentsMargins(0, 0, 0, 0);
  auto* clip_label = new QLabel(u("Carregar fitxer a la carpeta:"), clip_box_);
  clip_label->setObjectName("LblClip");
  cg->addWidget(clip_label, 0, 0, 1, 4);
  tx_app_ = new QLineEdit(clip_box_);
  tx_app_->setObjectName("TxApp");
  connect(tx_app_, &QLineEdit::textEdited, this, [this] { desa_area(false); });
  cg->addWidget(tx_app_, 1, 0, 1, 4);
  option_txt_ = new QRadioButton(u("TXT"), clip_box_);
  option_txt_->setObjectName("Option1_0");
  option_bmp_ = new QRadioButton(u("BMP"), clip_box_);
  option_bmp_->setObjectName("Option1_1");
  option_txt_->setChecked(true);
  auto* options = new QButtonGroup(this);
  options->addButton(option_txt_, 0);
  options->addButton(option_bmp_, 1);
  connect(options, &QButtonGroup::idToggled, this, [this](int, bool on) {
    if (on) desa_area(false);
  });
  cg->addWidget(option_txt_, 2, 0);
  cg->addWidget(option_bmp_, 2, 1);
  auto* busca = new QPushButton(u("Fitxer..."), clip_box_);
  busca->setObjectName("BuscaClip");
  busca->setEnabled(false);  // the file choice comes with the area editing commands
  auto* veure = new QPushButton(u("Veure"), clip_box_);
  veure->setObjectName("VeureClip");
  connect(veure, &QPushButton::clicked, this, [this] {
    veure_fitxer(e_.p, e_.tpl().folder, tx_app_->text().toStdString());
  });
  cg->addWidget(busca, 2, 2);
  cg->addWidget(veure, 2, 3);
  clip_box_->hide();
  v->addWidget(clip_box_);
  if (!look_edit_) look_edit_ = new AreaLookEdit(this, e_, files_, ini_path());
  v->addWidget(look_edit_->button(side));

  ch_repe_ = new QCheckBox(u("Repetició de lectures"), side);
  ch_repe_->setObjectName("ChRepe");
  connect(ch_repe_, &QCheckBox::toggled, this, [this] { desa_area(false); });
  v->addWidget(ch_repe_);
  return side;
}

QWidget* MainWindow::build_key_panel() {
  auto* panel = new QFrame(this);
  panel->setObjectName("TecladoAux");
  auto* g = new QGridLayout(panel);
  g->setContentsMargins(0, 4, 0, 4);
  g->setHorizontalSpacing(3);
  g->setVerticalSpacing(3);
  for (int n = 1; n <= kKeyPanelButtons; ++n) {
    auto* b = new QPushButton(u(kKeyCaptions[n - 1]), panel);
    b->setObjectName(QString("Tecla_%1").arg(n));
    b->setToolTip(q(std::string(key_panel_text(n))));
    // The text box keeps the focus, so the panel stays while it is used.
    b->setFocusPolicy(Qt::NoFocus);
    b->setProperty("key", true);
    b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    connect(b, &QPushButton::clicked, this, [this, n] { insereix_tecla(n); });
    g->addWidget(b, kKeyPlace[n - 1][0], kKeyPlace[n - 1][1]);
  }
  for (int c = 0; c < 6; ++c) g->setColumnStretch(c, 1);
  return panel;
}

QWidget* MainWindow::build_run_panel() {
  auto* panel = new QWidget(this);
  panel->setObjectName("PanelExecucio");
  auto* v = new QVBoxLayout(panel);
  v->setContentsMargins(2, 2, 2, 2);
  v->setSpacing(0);
  tauvirt_ = new OverlayPicture(panel);
  tauvirt_->setObjectName("Tauvirt");
  tauvirt_->setFocusPolicy(Qt::NoFocus);
  tauvirt_->set_run_mode_look(true);
  tauvirt_->installEventFilter(this);
  connect(tauvirt_, &OverlayPicture::pressed, this, [this](QPointF pt) {
    // A switch that is a click on the sheet presses no area of its own.
    if (access_ && access_->sheet_clicked()) return;
    run_window_.mostra_premsa(pt.x(), pt.y());
    poller_.clic_tauleta(pt.x(), pt.y());
  });
  v->addWidget(tauvirt_, 1);
  // The teacher's way out: apart from the sheet, at the side, and only for a held press.
  v->addSpacing(kFinishGap);
  auto* strip = new QHBoxLayout;
  strip->addStretch(1);
  auto* fin = new FinishButton(icona(Icona::Finalitzar), u("Finalitzar Aplicació"), panel);
  fin->setObjectName("BotoFinalitzar");
  fin->setFocusPolicy(Qt::NoFocus);
  if (const char* ms = std::getenv("PADIX_FINISH_HOLD_MS")) fin->set_hold_ms(std::atoi(ms));
  connect(fin, &FinishButton::confirmed, this, [this] { mode_.finalitzar_aplicacio(); });
  strip->addWidget(fin);
  v->addLayout(strip);
  return panel;
}

// ---- start-up and shutdown ----

void MainWindow::arrencada(const std::vector<std::string>& args) {
  Template& t = e_.tpl();
  t.folder = folders_.padix;

  try {
    e_.state.cataleg_programes.clear();
    programes_ = llegeix_cataleg(e_, fitxer_macros(e_.p.paths, folders_.padix));
    authoring_->catalogue_read();
  } catch (...) {
    // A catalogue that cannot be read leaves the program without one.
    report_swallowed("MACROS.INI");
  }
  run::prepara_veu(e_);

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

  aplica_idioma(this);
  guardia_->tradueix(this);
  posa_noms_accessibles(this);
  authoring_->tradueix();
  boards_->tradueix();
  look_edit_->tradueix();
  t.fileName = kUntitled;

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
    // The model, where it was looked for and what to check.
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
  aplica_model_dispositiu();
  if (const run::DriverModel* d = devices_.model(config_.model))
    if (const auto interval = d->interval_mostreig(config_.retard_port))
      poller_.set_timer3(poller_.timer3.enabled, *interval);

  t.selectedArea = 0;
  t.areas.clear();
  t.currentPage = 1;
  titol(titol_finestra(t.fileName));
  poller_.activa_tauleta(true);
  omple_taula_dos();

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
  dump_captions_now();
}

void MainWindow::aplica_model_dispositiu() {
  const run::DriverModel* d = devices_.model(config_.model);
  const run::Aspecte look = d ? d->aspecte() : run::Aspecte{};
  const std::string& picture = look.icona;
  const QColor canvas =
      look.fons ? QColor::fromRgb(static_cast<QRgb>(*look.fons)) : palette().color(QPalette::Base);
  const std::string& canvas_picture = look.coberta;
  if (d && d->configuracio() == run::ConfigAuto::CalibraCamera)
    if (auto* a = findChild<QAction*>("mn_calibrar")) a->setEnabled(marcam_ != nullptr);
  if (!picture.empty()) {
    const QPixmap pm(q(run::fitxer_instal_lacio(folders_.padix, folders_.instal_lacio, "icones/" + picture)));
    if (!pm.isNull()) device_picture_->setPixmap(pm.scaledToHeight(20, Qt::SmoothTransformation));
  }
  px_area_->set_background(canvas);
  tauvirt_->set_background(canvas);
  if (!canvas_picture.empty()) {
    const auto pic = e_.p.pictures.load(
        run::fitxer_instal_lacio(folders_.padix, folders_.instal_lacio, "icones/" + canvas_picture));
    if (auto* qp = dynamic_cast<const platform::QtPicture*>(pic.get())) canvas_image_ = qp->image();
    px_area_->set_cover(canvas_image_);
  }
}

void MainWindow::set_marcam(tracker::qt::ServeisMarcam* marcam) {
  marcam_ = marcam;
  if (!marcam_) return;
  marcam_->dispositiu.mostrejador = [this](bool on) {
    poller_.set_timer3(on, poller_.timer3.interval_ms);
  };
  // Without a calibration that works the tracker still counts as present, and is calibrated.
  marcam_->dispositiu.sense_calibratge = [this] {
    e_.state.dispositiu_present = true;
    calibra_marcam();
  };
}

void MainWindow::calibra_marcam() {
  if (run::es_entrada(devices_, config_.model, run::Entrada::Camera) && marcam_) {
    tracker::qt::calibra_marcam(*marcam_, e_.p, e_.state.dispositiu_present, this,
                                [this](bool on) {
                                  poller_.set_timer1(on, config_.interval_lectura);
                                  poller_.set_timer3(on, poller_.timer3.interval_ms);
                                });
    poller_.web_inv_h = marcam_->calibratge.web_inv_h;
    poller_.web_inv_v = marcam_->calibratge.web_inv_v;
  }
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

// ---- templates ----

void MainWindow::nou_fitxer(bool at_start) {
  if (!at_start && e_.tpl().modified) pregunta_desar(files_);
  const i16 pages_before = e_.tpl().pageCount;
  copia_seguretat(files_, 0);
  e_.model.nova_plantilla();
  guardia_->plantilla_nova();
  e_.tpl().modified = false;
  files_.disk.reset();
  history_.reset(e_.tpl());
  mostra_clip(false);
  titol(titol_finestra(e_.tpl().fileName));
  posa_caratula(nullptr);
  e_.tpl().currentPage = 1;
  e_.tpl().pageCount = 1;
  e_.model.mostra_area(0);
  if (run::plantilla_ball(devices_, config_.model)) {
    e_.model.NOU_TRUST();
  } else if (!at_start && pages_before != 0) {
    authoring_->dades_inicials();
  }
}

void MainWindow::carrega(const std::string& path) {
  guardia_->carrega(files_, path);
  // The first area of page 1 selected, its counters and the outlines of that page shown.
  e_.model.refresca_pagina();
}

void MainWindow::load_template(const std::string& path) {
  carrega(path);
}

void MainWindow::obre_fitxer() { guardia_->obre(files_); }

void MainWindow::desa_fitxer() { desa(files_); }

void MainWindow::mostra_cami() {
  if (!file_label_) return;
  const std::string path = files_.disk ? files_.disk->path : e_.tpl().fileName;
  const bool untitled = e_.tpl().fileName == kUntitled;
  file_label_->setText(untitled ? QString() : q(file_part(path)));
  file_label_->setToolTip(untitled ? QString() : q(path));
}

void MainWindow::obre_exemple() {
  if (e_.tpl().modified) pregunta_desar(files_);
  platform::FileDialogRequest req;
  req.title = tradueix("Carregar el fitxer de plantilla");
  req.filter = tradueix_filtre("Tauleta Windows (*.pxw)|*.pxw");
  req.initial_folder = folders_.instal_lacio + "/" + kCarpetaExemples;
  const auto chosen = e_.p.dialogs.open_file(req);
  if (!chosen) return;
  carrega(*chosen);
  // An example is the teacher's to change, not to save over: the next save asks for a name,
  // in the user's own template folder.
  if (e_.tpl().fileName != kUntitled) {
    files_.disk.reset();
    e_.tpl().fileName = file_part(*chosen);
    e_.tpl().folder = carpeta_plantilles_usuari();
    titol(titol_finestra(e_.tpl().fileName));
    mostra_cami();
  }
}

bool MainWindow::demana_desar() { return pregunta_desar(files_); }

void MainWindow::posa_caratula(std::shared_ptr<const platform::Picture> pic) {
  QImage image;
  if (auto* qp = dynamic_cast<const platform::QtPicture*>(pic.get())) image = qp->image();
  if (image.isNull()) image = canvas_image_;
  // The composed sheet of the current page, drawn on that picture.
  sheet_display_.set_cover(image, e_.model.t);
}

void MainWindow::marca_so(bool on) {
  act_so_->setChecked(on);
  act_so_->setIcon(icona(on ? Icona::SoOn : Icona::SoOff));
}

void MainWindow::mostra_clip(bool visible) { clip_box_->setVisible(visible); }

void MainWindow::amaga_tec_aux() {
  act_tec_aux_->setChecked(false);
  act_tec_aux_->setIcon(icona(Icona::TecAuxOff));
  actualitza_tec_aux();
}

// ---- run mode ----

void MainWindow::activar_aplicacio() {
  // A template that may not start its programs stays in the editor, where it can be read.
  if (!guardia_->permet_execucio()) {
    statusBar()->showMessage(q(texts_confianca().obert_a_editor), 30000);
    return;
  }
  if (run_window_.eina() == 1) selecciona_fletxa();
  mode_.activar_aplicacio();
}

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

// ---- the area editor ----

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

// ---- options ----

void MainWindow::commuta_so() {
  const bool on = act_so_->isChecked();
  e_.tpl().so_actiu = on;
  act_so_->setIcon(icona(on ? Icona::SoOn : Icona::SoOff));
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

void MainWindow::insereix_tecla(int n) {
  QTextCursor c = tx_text_->textCursor();
  c.clearSelection();
  c.insertText(q(std::string(key_panel_text(n))));
  tx_text_->setTextCursor(c);
  tx_text_->setFocus();
}

void MainWindow::tria_idioma(int item) {
  for (int k = 0; k < 2; ++k) act_idioma_[k]->setChecked(k == item);
  const std::string lang(item == 0 ? kLanguageCatalan : kLanguageSpanish);
  set_language(lang);
  tradueix_qt();
  aplica_idioma(this);
  guardia_->tradueix(this);
  posa_noms_accessibles(this);
  authoring_->tradueix();
  boards_->tradueix();
  look_edit_->tradueix();
  if (!run::desa_idioma(e_.p.profiles, ini_path(), lang))
    e_.p.dialogs.message_box(run::text_idioma_no_desat(ini_path()), "Padix",
                             platform::MessageButtons::Ok, platform::MessageIcon::Warning);
  dump_captions_now();
}

void MainWindow::tradueix_qt() {
  // Qt's own dialogs (file dialogs, standard buttons) in the program's language.
  QCoreApplication::removeTranslator(&qt_translator_);
  const QString name = language_is_spanish() ? "qtbase_es" : "qtbase_ca";
  if (qt_translator_.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&qt_translator_);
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
