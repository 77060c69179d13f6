// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "dialogs/properties_dialog.h"

#include "dialogs/media_picker.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "common/path_resolver.h"
#include "files/media_files.h"
#include "files/template_paths.h"
#include "dialogs/dialog_texts.h"
#include "i18n/catalogue_texts.h"
#include "i18n/messages.h"

namespace padix::dialogs {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& t) { return t.toStdString(); }

QLabel* label(QWidget* parent, const char* object, const char* caption, QWidget* buddy) {
  auto* l = new QLabel(text_de(caption), parent);
  l->setObjectName(object);
  l->setBuddy(buddy);
  return l;
}

}  // namespace

PropertiesDialog::PropertiesDialog(QWidget* parent, Engine& e, const ProgramTable& programs,
                                   std::string macros_ini)
    : QDialog(parent), e_(e), programs_(programs), macros_ini_(std::move(macros_ini)) {
  setObjectName("DadesInicials");
  setWindowTitle(text_de("Dades Inicials"));
  setModal(true);

  create_fields();
  fill_lists();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* v = new QVBoxLayout(this);
  v->addLayout(fields_grid());
  v->addWidget(voice_box());
  v->addLayout(buttons);
  resize(760, 0);

  // Every opening starts from the template as it is.
  const DadesInicials d = omple_dades(e_.tpl());
  posa_dades(d);
  const int program = programa_de_plantilla(programs_, d.programa);
  if (program >= 0) carrega_macros_de(program);

  picker = [this](const std::string& start, const std::string& title) -> std::optional<std::string> {
    MediaPickerSetup setup{start, s(path_->text()), e_.program_folder, title};
    MediaPicker m(this, setup, e_.p.paths, e_.p.pictures, sound_preview);
    m.exec();
    return m.fitxer_triat();
  };

  connect_lists();
  connect_files();
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

// In the order Tab visits them.
void PropertiesDialog::create_fields() {
  descripcio_ = anomena(new QLineEdit(this), "descripcio", "Descripció de la plantilla");
  doc_ = anomena(new QLineEdit(this), "FitxDoc", "Fitxer de documentació de la plantilla");
  search_doc_ = anomena(new QPushButton(text_de("Fitxer..."), this), "SearchDoc", "Triar el fitxer de documentació");
  play_doc_ = anomena(new QPushButton(text_de("Veure la documentació"), this), "PlayDoc", "Obrir la documentació (.WRI o .TXT)");
  graf_ = anomena(new QLineEdit(this), "FitxGraf", "Imatge de la caràtula, sota les àrees");
  search_graf_ = anomena(new QPushButton(text_de("Fitxer..."), this), "SearchGraf", "Triar la imatge de la caràtula");
  play_img_ = anomena(new QPushButton(text_de("Veure la Caràtula"), this), "PlayImg", "Obrir la caràtula (.BMP o .PCX)");
  auto_ = anomena(new QCheckBox(text_de("Automàtica"), this), "caratula_auto", "Caràtula automàtica");
  ordres_ = anomena(new QLineEdit(this), "Ordres", "Programa que s'inicia en activar la plantilla");
  programes_ = anomena(new QComboBox(this), "programes", "Triar un programa del catàleg");
  option_[0] = anomena(new QRadioButton(text_de("TXT"), this), "Option1_0", "El fitxer inicial és un text");
  option_[1] = anomena(new QRadioButton(text_de("Gràfic"), this), "Option1_1", "El fitxer inicial és una imatge");
  options_ = new QButtonGroup(this);
  options_->addButton(option_[0], 0);
  options_->addButton(option_[1], 1);
  clip_ = anomena(new QLineEdit(this), "FitxClip", "Fitxer que es posa al porta-retalls en activar la plantilla");
  search_clip_ = anomena(new QPushButton(text_de("Fitxer..."), this), "SearchClip", "Triar el fitxer inicial");
  tecles_ = anomena(new QLineEdit(this), "Tecles", "Tecles que s'envien en activar la plantilla");
  macros_box_ = anomena(new QComboBox(this), "Macros", "Afegir una macro a les tecles a enviar");
  finestra_ = anomena(new QLineEdit(this), "TxFinestra", "Títol de la finestra de l'aplicació");
  path_ = anomena(new QLineEdit(this), "Pathdefault", "Carpeta de la plantilla");
  search_path_ = anomena(new QPushButton(text_de("Carpeta"), this), "SearchPath", "Triar la carpeta de la plantilla");
  idioma_ = anomena(new QComboBox(this), "sv_idioma", "Idioma de la veu");
  idioma_->addItem(text_de("Català"));
  idioma_->addItem(text_de("Español"));
  locutor_ = anomena(new QComboBox(this), "sv_locutor", "Veu");
  locutor_->addItem(text_de("Home"));
  locutor_->addItem(text_de("Dona"));
  velocitat_ = anomena(new QLineEdit(this), "SV_velocitat", "Velocitat de la veu");
  ok_ = anomena(new QPushButton(text_de("D'Acord"), this), "BotoOk", "Desar les dades i tancar");
  cancel_ = anomena(new QPushButton(text_de("Anul·lació"), this), "BotoCancel", "Tancar sense desar res");
  ok_->setDefault(true);
}

// The catalogue's programs (those not installed greyed) and the macro list's first line.
void PropertiesDialog::fill_lists() {
  programes_->addItem(q(missatge(Msg::ChooseProgram)));
  for (const ProgramEntry& p : programs_.programs) {
    programes_->addItem(q(p.caption));
    if (!p.found.empty()) continue;
    // Greyed, saying why; a template that already names it still shows it.
    const int row = programes_->count() - 1;
    programes_->setItemText(row, q(p.caption) + QString::fromUtf8(" \u2014 ") + q(text_programa_no_instal_lat()));
    programes_->setItemData(row, q(text_programa_no_trobat(p.looked_for)), Qt::ToolTipRole);
    if (auto* items = qobject_cast<QStandardItemModel*>(programes_->model()))
      if (QStandardItem* item = items->item(row)) item->setEnabled(false);
  }
  programes_->addItem(q(missatge(Msg::OtherPrograms)));
  macros_box_->addItem(q(missatge(Msg::ChooseMacro)));
}

QGridLayout* PropertiesDialog::fields_grid() {
  auto* g = new QGridLayout;
  int row = 0;
  g->addWidget(label(this, "LblDescripcio", "Descripció:", descripcio_), row, 0);
  g->addWidget(descripcio_, row++, 1, 1, 4);
  g->addWidget(label(this, "LblDoc", "Documentació:", doc_), row, 0);
  g->addWidget(doc_, row, 1, 1, 2);
  g->addWidget(search_doc_, row, 3);
  g->addWidget(play_doc_, row++, 4);
  g->addWidget(label(this, "LblGraf", "Caràtula:", graf_), row, 0);
  g->addWidget(graf_, row, 1, 1, 2);
  g->addWidget(search_graf_, row, 3);
  g->addWidget(play_img_, row++, 4);
  g->addWidget(auto_, row++, 1);
  g->addWidget(label(this, "LblPrograma", "&Programa", ordres_), row, 0);
  g->addWidget(ordres_, row, 1, 1, 2);
  g->addWidget(programes_, row++, 3, 1, 2);
  g->addWidget(label(this, "LblClip", "Fitxer inicial:", clip_), row, 0);
  g->addWidget(clip_, row, 1, 1, 2);
  g->addWidget(search_clip_, row, 3);
  auto* opts = new QHBoxLayout;
  opts->addWidget(option_[0]);
  opts->addWidget(option_[1]);
  g->addLayout(opts, row++, 4);
  g->addWidget(label(this, "LblTecles", "Tecles a enviar:", tecles_), row, 0);
  g->addWidget(tecles_, row, 1, 1, 2);
  g->addWidget(macros_box_, row++, 3, 1, 2);
  g->addWidget(label(this, "LblFinestra", "Aplicació:", finestra_), row, 0);
  g->addWidget(finestra_, row++, 1, 1, 4);
  g->addWidget(label(this, "LblPath", "Directori", path_), row, 0);
  g->addWidget(path_, row, 1, 1, 2);
  g->addWidget(search_path_, row++, 3);
  g->setColumnStretch(1, 1);
  g->setColumnStretch(2, 1);
  return g;
}

QGroupBox* PropertiesDialog::voice_box() {
  auto* voice = new QGroupBox(text_de("Síntesi de veu UPCTV"), this);
  voice->setObjectName("MarcVeu");
  auto* vg = new QHBoxLayout(voice);
  vg->addWidget(label(voice, "LblIdioma", "Idioma", idioma_));
  vg->addWidget(idioma_);
  vg->addWidget(label(voice, "LblVeu", "Veu", locutor_));
  vg->addWidget(locutor_);
  vg->addWidget(label(voice, "LblVelocitat", "Velocitat", velocitat_));
  vg->addWidget(velocitat_);
  return voice;
}

void PropertiesDialog::connect_lists() {
  connect(programes_, &QComboBox::activated, this, [this](int i) { tria_programa(i); });
  connect(macros_box_, &QComboBox::activated, this, [this](int i) {
    if (i < 1) return;
    DadesInicials cur = dades();
    afegeix_macro(cur, macros_, i - 1);
    tecles_->setText(q(cur.tecles));
  });
  connect(options_, &QButtonGroup::idClicked, this, [this](int) { clip_->clear(); });
}

// The buttons that choose a file or folder, and those that open one.
void PropertiesDialog::connect_files() {
  connect(search_clip_, &QPushButton::clicked, this, [this] {
    const DadesInicials cur = dades();
    std::optional<std::string> chosen;
    if (option_[1]->isChecked())
      chosen = picker(e_.p.paths.resolve(cur.carpeta), text_de("Fitxers").toStdString());
    else
      chosen = e_.p.dialogs.open_file(peticio_fitxer_inicial(cur));
    if (chosen) clip_->setText(q(relatiu(*chosen)));
  });
  connect(search_doc_, &QPushButton::clicked, this, [this] {
    if (const auto chosen = e_.p.dialogs.open_file(peticio_documentacio(dades())))
      doc_->setText(q(relatiu(*chosen)));
  });
  connect(search_graf_, &QPushButton::clicked, this, [this] {
    const DadesInicials cur = dades();
    const std::string start = cur.caratula.empty() ? e_.p.paths.resolve(cur.carpeta)
                                                   : fitxer_local(e_.p.paths, cur.carpeta, cur.caratula);
    if (const auto chosen = picker(start, text_de("Fitxers").toStdString())) {
      DadesInicials next = cur;
      tria_caratula(next, relatiu(*chosen));
      graf_->setText(q(next.caratula));
      auto_->setChecked(next.caratula_auto);
    }
  });
  auto open = [this](const std::optional<std::string>& file) {
    if (file) e_.p.processes.open_document(fitxer_local(e_.p.paths, s(path_->text()), *file));
  };
  connect(play_doc_, &QPushButton::clicked, this, [this, open] { open(document_a_veure(s(doc_->text()))); });
  connect(play_img_, &QPushButton::clicked, this, [this, open] { open(caratula_a_veure(s(graf_->text()))); });
  connect(search_path_, &QPushButton::clicked, this, [this] {
    const QString chosen = QFileDialog::getExistingDirectory(
        this, text_de("Directori"), q(e_.p.paths.resolve(s(path_->text()))));
    if (!chosen.isEmpty()) path_->setText(chosen);
  });
}

void PropertiesDialog::posa_dades(const DadesInicials& d) {
  descripcio_->setText(q(d.descripcio));
  doc_->setText(q(d.documentacio));
  graf_->setText(q(d.caratula));
  auto_->setChecked(d.caratula_auto);
  ordres_->setText(q(d.programa));
  auto* group = option_[0]->group();
  group->setExclusive(false);
  option_[0]->setChecked(d.opcio == 0);
  option_[1]->setChecked(d.opcio == 1);
  group->setExclusive(true);
  clip_->setText(q(d.fitxer_inicial));
  tecles_->setText(q(d.tecles));
  finestra_->setText(q(d.aplicacio));
  path_->setText(q(d.carpeta));
  idioma_->setCurrentIndex(d.idioma);
  locutor_->setCurrentIndex(d.locutor);
  velocitat_->setText(q(d.velocitat));
}

DadesInicials PropertiesDialog::dades() const {
  DadesInicials d;
  d.descripcio = s(descripcio_->text());
  d.documentacio = s(doc_->text());
  d.caratula = s(graf_->text());
  d.caratula_auto = auto_->isChecked();
  d.programa = s(ordres_->text());
  d.opcio = option_[0]->isChecked() ? 0 : option_[1]->isChecked() ? 1 : -1;
  d.fitxer_inicial = s(clip_->text());
  d.tecles = s(tecles_->text());
  d.aplicacio = s(finestra_->text());
  d.carpeta = s(path_->text());
  d.idioma = idioma_->currentIndex();
  d.locutor = locutor_->currentIndex();
  d.velocitat = s(velocitat_->text());
  return d;
}

std::string PropertiesDialog::relatiu(const std::string& chosen) const {
  return relatiu_a_plantilla(e_.p.paths, s(path_->text()), chosen);
}

void PropertiesDialog::carrega_macros_de(int program) {
  macros_ = carrega_macros(e_.p.profiles, macros_ini_, programs_.programs[static_cast<std::size_t>(program)].section);
  while (macros_box_->count() > 1) macros_box_->removeItem(1);
  for (const MacroEntry& m : macros_.macros) macros_box_->addItem(q(m.caption));
  if (on_program) on_program(program, macros_);
}

void PropertiesDialog::tria_programa(int item) {
  const int n = static_cast<int>(programs_.programs.size());
  if (item >= 1 && item <= n) {
    carrega_macros_de(item - 1);
    ordres_->setText(q(linia_del_cataleg(e_.p.profiles, macros_ini_, item - 1)));
  } else if (item == n + 1) {
    if (const auto chosen = e_.p.dialogs.open_file(peticio_programa(dades())))
      ordres_->setText(q(relatiu(*chosen)));
  }
}

void PropertiesDialog::accept() {
  const DadesInicials d = dades();
  if (const auto problem = comprova_dades(d)) {
    e_.p.dialogs.message_box(*problem, "Padix", platform::MessageButtons::Ok, platform::MessageIcon::Warning);
    velocitat_->setFocus();
    velocitat_->selectAll();
    return;
  }
  desa_dades(d, e_.tpl());
  aplica_veu(e_);
  QDialog::accept();
}

}  // namespace padix::dialogs
