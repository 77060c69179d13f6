// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The main window's menu bar and tool bar: what each entry is called and what it starts.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <utility>

#include "app/icons.h"
#include "app/main_window.h"
#include "i18n/trust_texts.h"

namespace padix::app {

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

}  // namespace

QAction* MainWindow::action(QMenu* menu, const char* name, const char* caption, bool enabled) {
  auto* a = new QAction(u(caption), this);
  a->setObjectName(name);
  a->setEnabled(enabled);
  menu->addAction(a);
  return a;
}

// A menu of the menu bar; run mode hides them all.
QMenu* MainWindow::top_menu(const char* name, const char* caption) {
  QMenu* m = menuBar()->addMenu(u(caption));
  m->setObjectName(name);
  m->menuAction()->setObjectName(QString(name) + "_menu");
  run_hidden_menus_ << m;
  return m;
}

void MainWindow::build_menus() {
  build_file_menu();
  build_options_menu();
  build_programming_menu();
  build_page_and_area_menus();
  build_help_menu();
}

void MainWindow::build_file_menu() {
  QMenu* fitxers = top_menu("mnFitxers", "&Fitxers");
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
}

void MainWindow::build_options_menu() {
  QMenu* opcions = top_menu("mnOpcions", "&Opcions");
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
  build_language_menu(opcions);
  QAction* ini = action(opcions, "mn_editar_ini", "&Editar PADIX.INI");
  connect(ini, &QAction::triggered, this, [this] { edita_ini(); });
  QAction* confianca = action(opcions, GuardiaProgrames::kMenuName, texts_confianca().carpetes_menu.c_str());
  connect(confianca, &QAction::triggered, this, [this] { guardia_->edita_carpetes(); });
  look_edit_->attach_options_menu(opcions);
  build_device_entries(opcions);
}

// "Idioma": Catalan or Spanish, one of them checked.
void MainWindow::build_language_menu(QMenu* opcions) {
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
}

// The tablet and device entries at the end of "Opcions".
void MainWindow::build_device_entries(QMenu* opcions) {
  opcions->addSeparator();
  action(opcions, "mn_config_auto", "&Configuració automàtica");
  action(opcions, "mn_config_test", "Con&figuració i test");
  act_test_ = action(opcions, "mn_test", "&Test de la tauleta");
  build_device_commands();
  QAction* calibrar = action(opcions, "mn_calibrar", "Calibrar &Marcam", false);
  connect(calibrar, &QAction::triggered, this, [this] { calibra_marcam(); });
}

void MainWindow::build_programming_menu() {
  QMenu* prog = top_menu("mnProgramacio", "P&rogramació");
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
}

void MainWindow::build_page_and_area_menus() {
  QMenu* pagina = top_menu("MenuPagina", "&Pàgina");
  action(pagina, "Afg", "&Afegir");
  action(pagina, "EliminarPagina", "&Eliminar");
  action(pagina, "Enganxar_Pagina", "En&ganxar");
  action(pagina, "DesarPagina", "&Desar");
  look_edit_->attach_page_menu(pagina);

  QMenu* area = top_menu("MenuArea", "Àr&ea");
  action(area, "area_maxima", "Àrea &Màxima");
  action(area, "MnuQuad", "&Subdividir");
  action(area, "EliminarArea", "&Eliminar");
  action(area, "AfegirArea", "&Afegir");
}

void MainWindow::build_help_menu() {
  QMenu* ajuda = top_menu("mnAjuda", "&Ajuda");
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

}  // namespace padix::app
