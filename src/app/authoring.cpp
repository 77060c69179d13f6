// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "app/authoring.h"

#include "app/sheet_composer.h"

#include <QAbstractPrintDialog>
#include <QAbstractButton>
#include <QAction>
#include <QSet>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QFileInfo>
#include <QPrinter>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <filesystem>
#include <system_error>

#include "actions/commands/command_menus.h"
#include "actions/insert_commands.h"
#include "actions/template_properties.h"
#include "app/sheet_print.h"
#include "common/path_resolver.h"
#include "common/text.h"
#include "dialogs/media_picker.h"
#include "dialogs/properties_dialog.h"
#include "files/file_texts.h"
#include "files/media_files.h"
#include "files/template_paths.h"
#include "platform/previewlib/preview_library.h"
#include "files/overlay_sheet.h"
#include "i18n/catalogue_texts.h"
#include "i18n/messages.h"
#include "platform/qt/qt_picture.h"

namespace padix::app {

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }
QString q(const std::string& s) { return QString::fromStdString(s); }
QString tr_(std::string_view catalan) { return q(padix::tradueix(catalan)); }

QAction* entry(QMenu* menu, const QString& object, std::string_view caption) {
  auto* a = menu->addAction(q(std::string(caption)));
  a->setObjectName(object);
  return a;
}

QChar access_key(const QString& text) {
  for (int i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    return text[i + 1].toLower();
  }
  return {};
}

QString escaped(QString s) { return s.replace('&', "&&"); }

// The caption with an access key of its own: the first letter or digit not taken yet, else a
// digit in front.
QString with_key(const QString& caption, QSet<QChar>& used) {
  for (int i = 0; i < caption.size(); ++i) {
    const QChar c = caption[i].toLower();
    if (c.unicode() < 128 && c.isLetterOrNumber() && !used.contains(c)) {
      used.insert(c);
      return escaped(caption.left(i)) + '&' + escaped(caption.mid(i));
    }
  }
  for (const char d : {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0'})
    if (!used.contains(QChar(d))) {
      used.insert(QChar(d));
      return QString("&%1 ").arg(d) + escaped(caption);
    }
  return escaped(caption);
}

class BusyPointer : public SheetWindow {
 public:
  explicit BusyPointer(const PathResolver& paths) : paths_(paths) {}
  std::optional<std::string> composed_bmp(const Template& t, i16 page, int pixels) override {
    return lamina_composta_bmp(paths_, t, page, pixels);
  }
  void set_busy(bool busy) override {
    if (busy) {
      QGuiApplication::setOverrideCursor(Qt::WaitCursor);
      ++depth_;
    } else if (depth_ > 0) {
      QGuiApplication::restoreOverrideCursor();
      --depth_;
    }
  }

 private:
  const PathResolver& paths_;
  int depth_ = 0;
};

}  // namespace

Authoring::Authoring(QWidget* window, Engine& e, FileContext& files, const ProgramTable& programs,
                     std::string padix_folder)
    : QObject(window), window_(window), e_(e), files_(files), programs_(programs),
      padix_(std::move(padix_folder)) {
  picker = [this](const std::string& start, const std::string& title) -> std::optional<std::string> {
    dialogs::MediaPickerSetup setup{start, e_.tpl().folder, padix_, title};
    dialogs::MediaPicker m(window_, setup, e_.p.paths, e_.p.pictures, preview());
    m.exec();
    return m.fitxer_triat();
  };
  print_dialog = [this](QPrinter& printer, const Template& t) {
    QPrintDialog dialog(&printer, window_);
    dialog.setWindowTitle(QString::fromStdString(padix::tradueix("Imprimir làmina")));
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, std::max<int>(1, t.pageCount));
    return dialog.exec() == QDialog::Accepted;
  };
}

Authoring::~Authoring() = default;

void Authoring::attach_file_menu(QMenu* file_menu) {
  auto* sheet = file_menu->findChild<QAction*>("Desarlamima");
  auto* mini = file_menu->findChild<QAction*>("DesarPant");
  if (!sheet) sheet = window_->findChild<QAction*>("Desarlamima");
  if (!mini) mini = window_->findChild<QAction*>("DesarPant");
  sheet->setEnabled(true);
  mini->setEnabled(true);
  connect(sheet, &QAction::triggered, this, [this] { desa_lamina(false); });
  connect(mini, &QAction::triggered, this, [this] { desa_lamina(true); });
  auto* print = new QAction(u("Im&primir làmina"), window_);
  recorda(print, "Im&primir làmina");
  print->setObjectName("ImprimirLamina");
  print->setShortcut(QKeySequence::Print);
  connect(print, &QAction::triggered, this, [this] { imprimeix(); });
  // Right after the mini sheet.
  const QList<QAction*> actions = file_menu->actions();
  const int at = static_cast<int>(actions.indexOf(mini));
  file_menu->insertAction(at >= 0 && at + 1 < actions.size() ? actions[at + 1] : nullptr, print);
}

void Authoring::desa_lamina(bool mini) {
  BusyPointer pointer(e_.p.paths);
  padix::desa_lamina(files_, pointer, mini);
}

void Authoring::imprimeix() {
  const Template& t = e_.tpl();
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
  // Printed to a file, the sheet is proposed beside the template under its name.
  const std::string own = files_.disk ? files_.disk->path : std::string();
  if (!own.empty()) {
    const QFileInfo info(QString::fromStdString(own));
    printer.setDocName(info.fileName());
    printer.setOutputFileName(info.absolutePath() + "/" + info.completeBaseName() + ".pdf");
  } else {
    printer.setDocName(QString::fromStdString(titol_finestra(t.fileName)).mid(8));
    const std::string mine = carpeta_plantilles_usuari();
    if (!mine.empty())
      printer.setOutputFileName(QString::fromStdString(mine) + "/" + printer.docName() + ".pdf");
  }
  printer.setFromTo(1, std::max<int>(1, t.pageCount));
  if (!print_dialog(printer, t)) return;

  std::vector<i16> pages;
  switch (printer.printRange()) {
    case QPrinter::CurrentPage: pages = pagines_a_imprimir(t, false); break;
    case QPrinter::PageRange:
      for (int p = std::max(1, printer.fromPage()); p <= std::min<int>(printer.toPage(), t.pageCount); ++p)
        pages.push_back(static_cast<i16>(p));
      break;
    default: pages = pagines_a_imprimir(t, true); break;
  }
  if (pages.empty()) return;

  QImage cover;
  const std::string file = fitxer_caratula(e_.p.paths, t);
  if (!file.empty()) {
    const auto pic = e_.p.pictures.load(file);
    if (const auto* qp = dynamic_cast<const platform::QtPicture*>(pic.get())) cover = qp->image();
    if (cover.isNull())
      e_.p.dialogs.message_box(
          (language_is_spanish() ? "No se puede leer la carátula " : "No es pot llegir la caràtula ") +
              t.coverPicture +
              (language_is_spanish() ? ". Se imprimen solo los contornos de las áreas."
                                     : ". S'imprimeixen només els contorns de les àrees."),
          "Padix", platform::MessageButtons::Ok, platform::MessageIcon::Warning);
  }
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  const bool ok = imprimeix_lamines(e_.p.paths, printer, t, cover, pages, superficie ? superficie() : TabletSurface{});
  QGuiApplication::restoreOverrideCursor();
  if (!ok)
    e_.p.dialogs.message_box(language_is_spanish() ? "No se ha podido imprimir la lámina."
                                                   : "No s'ha pogut imprimir la làmina.",
                             "Padix", platform::MessageButtons::Ok, platform::MessageIcon::Error);
}

platform::SoundPreview* Authoring::preview() {
  if (!preview_) preview_ = std::make_unique<platform::PreviewLibrary>();
  return preview_.get();
}

std::string Authoring::carpeta_actual() const {
  std::error_code ec;
  const std::string cwd = std::filesystem::current_path(ec).string();
  return ec ? e_.p.paths.resolve(e_.tpl().folder) : cwd;
}

void Authoring::attach_programming_menu(QMenu* prog) {
  QAction* dades = window_->findChild<QAction*>("DadesPlant");
  if (dades) {
    dades->setEnabled(true);
    connect(dades, &QAction::triggered, this, [this] { dades_inicials(); });
  }
  if (auto* ordres = prog->findChild<QMenu*>("mnOrdres")) {
    ordres->setEnabled(true);
    for (std::size_t k = 0; k < kMenuOrdres.size(); ++k)
    {
      QAction* a = entry(ordres, QString("mnOrdre_%1").arg(k), kMenuOrdres[k].caption);
      recorda(a, std::string(kMenuOrdres[k].caption));
      connect(a, &QAction::triggered, this, [this, k] { ordre(static_cast<int>(k)); });
    }
    menus_.push_back(ordres);
  }
  auto fill = [this](QMenu* m, const QString& prefix, const auto& entries) {
    menus_.push_back(m);
    for (std::size_t k = 0; k < entries.size(); ++k) {
      const std::string text(entries[k].text);
      QAction* a = entry(m, prefix + QString::number(k), entries[k].caption);
      recorda(a, std::string(entries[k].caption));
      a->setToolTip(q(text));
      connect(a, &QAction::triggered, this, [this, text] { insereix(text); });
    }
  };
  if (auto* memoria = prog->findChild<QMenu*>("mnMemoria")) {
    memoria->setEnabled(true);
    fill(memoria, "mnMemoria_", kMenuMemoria);
  }
  // The mouse menus follow the memory menu.
  QAction* before = nullptr;
  if (auto* macros_menu = prog->findChild<QMenu*>("mnMacros")) before = macros_menu->menuAction();
  auto submenu = [&](const char* object, std::string_view caption) {
    auto* m = new QMenu(q(std::string(caption)), prog);
    m->setObjectName(object);
    m->menuAction()->setObjectName(QString(object) + "_menu");
    prog->insertMenu(before, m);
    recorda(m, std::string(caption));
    return m;
  };
  fill(submenu("mnRatoli", kCaptionRatoli), "mnRatoli_", kMenuRatoli);
  fill(submenu("mnBotoDret", kCaptionBotoDret), "mnBotoDret_", kMenuBotoDret);
  fill(submenu("mnBotoEsquerra", kCaptionBotoEsquerra), "mnBotoEsquerra_", kMenuBotoEsquerra);

  if (auto* macros_menu = prog->findChild<QMenu*>("mnMacros")) {
    macros_menu->setEnabled(true);
    for (const char* old : {"mnCarregarMacros", "mnSeleccionar"})
      // The window's placeholders give way to the two menus.
      delete window_->findChild<QAction*>(old);
    load_menu_ = macros_menu->addMenu(u("&Carregar macros"));
    load_menu_->setObjectName("mnCarregarMacros");
    load_menu_->menuAction()->setObjectName("mnCarregarMacros_menu");
    select_menu_ = macros_menu->addMenu(u("&Seleccionar"));
    select_menu_->setObjectName("mnSeleccionar");
    select_menu_->menuAction()->setObjectName("mnSeleccionar_menu");
    menus_.push_back(load_menu_);
    menus_.push_back(select_menu_);
    catalogue_read();
    posa_macros(-1, {});
  }
  menus_.push_back(prog);
}

void Authoring::catalogue_read() {
  if (!load_menu_) return;
  load_menu_->clear();
  absents_.clear();
  for (std::size_t k = 0; k < programs_.programs.size(); ++k) {
    const ProgramEntry& p = programs_.programs[k];
    QAction* a = entry(load_menu_, QString("mnPrograma_%1").arg(k), p.caption);
    connect(a, &QAction::triggered, this, [this, k] { tria_programa(static_cast<int>(k)); });
    if (p.found.empty()) {
      // Greyed, saying why: its macros are of no use on this computer.
      a->setEnabled(false);
      absents_.push_back({a, p.caption, p.looked_for});
      continue;
    }
    recorda(a, p.caption);
  }
  load_menu_->setToolTipsVisible(true);
  mostra_absents();
  if (programs_.programs.empty()) {
    QAction* a = entry(load_menu_, "mnPrograma_0", "Programa");
    recorda(a, "Programa");
    a->setEnabled(false);
  }
  posa_tecles(load_menu_);
}

void Authoring::posa_macros(int program, const MacroTable& macros) {
  macros_ = macros;
  if (!select_menu_) return;
  if (program >= 0 && program < static_cast<int>(programs_.programs.size())) {
    recorda(select_menu_, programs_.programs[static_cast<std::size_t>(program)].caption);
    if (QMenu* parent = qobject_cast<QMenu*>(select_menu_->parent())) posa_tecles(parent);
  }
  select_menu_->clear();
  for (std::size_t m = 0; m < macros_.macros.size(); ++m) {
    QAction* a = entry(select_menu_, QString("mnMacro_%1").arg(m), macros_.macros[m].caption);
    recorda(a, macros_.macros[m].caption);
    a->setToolTip(q(macros_.macros[m].text));
    connect(a, &QAction::triggered, this, [this, m] { tria_macro(static_cast<int>(m)); });
  }
  // Entry 0 stays even without macros; it does nothing then.
  if (macros_.macros.empty()) {
    QAction* a = entry(select_menu_, "mnMacro_0", "macro");
    recorda(a, "macro");
    a->setEnabled(false);
  }
  posa_tecles(select_menu_);
}

void Authoring::tria_programa(int program) {
  if (program < 0 || program >= static_cast<int>(programs_.programs.size())) return;
  posa_macros(program, carrega_macros(e_.p.profiles, fitxer_macros(e_.p.paths, padix_),
                                      programs_.programs[static_cast<std::size_t>(program)].section));
}

void Authoring::start_program_read(const std::string& start_program) {
  const int program = programa_de_plantilla(programs_, start_program);
  if (program >= 0) tria_programa(program);
}

void Authoring::tria_macro(int macro) {
  if (!text_ || macro < 0 || macro >= static_cast<int>(macros_.macros.size())) return;
  if (!e_.tpl().valid_index(e_.tpl().selectedArea)) return;
  // Macros go at the end of the text, wherever the caret is.
  QTextCursor c = text_->textCursor();
  c.movePosition(QTextCursor::End);
  c.insertText(q(macros_.macros[static_cast<std::size_t>(macro)].text));
  text_->setTextCursor(c);
  text_->setFocus();
}

void Authoring::insereix(const std::string& text) {
  if (!text_) return;
  QTextCursor c = text_->textCursor();
  c.clearSelection();
  c.insertText(q(text));
  text_->setTextCursor(c);
  text_->setFocus();
}

void Authoring::ordre(int entry_index) {
  if (entry_index < 0 || entry_index >= static_cast<int>(kMenuOrdres.size())) return;
  const OrdreMenu& m = kMenuOrdres[static_cast<std::size_t>(entry_index)];
  const std::string& folder = e_.tpl().folder;
  std::optional<std::string> chosen;
  if (m.tria == OrdreMenu::Tria::Fitxer)
    chosen = e_.p.dialogs.open_file(
        peticio_ordre(entry_index, carpeta_actual(), e_.p.paths.resolve(folder)));
  else if (m.tria == OrdreMenu::Tria::Dibuix)
    chosen = picker(carpeta_actual(), missatge(Msg::PasteDrawing));
  if (const auto text = text_ordre(e_.p.paths, entry_index, chosen, folder)) insereix(*text);
}

void Authoring::attach_area_editor(QPlainTextEdit* text, QLineEdit* clip_file, QRadioButton* clip_picture,
                                   QPushButton* clip_button) {
  text_ = text;
  clip_file_ = clip_file;
  clip_picture_ = clip_picture;
  if (clip_button) {
    clip_button->setEnabled(true);
    recorda(clip_button, "", "Triar el fitxer que l'àrea posa al porta-retalls");
    connect(clip_button, &QPushButton::clicked, this, [this] { busca_clip(); });
  }
}

void Authoring::busca_clip() {
  if (!clip_file_) return;
  const std::string& folder = e_.tpl().folder;
  std::optional<std::string> chosen;
  if (clip_picture_ && clip_picture_->isChecked()) {
    chosen = picker(carpeta_actual(), missatge(Msg::PasteDrawing));
  } else {
    platform::FileDialogRequest r;
    r.title = padix::tradueix("Carregar Fitxers de text a la carpeta");
    r.filter = padix::tradueix("Fitxers Text (*.TXT,*.WRI)") + "|*.TXT;*.WRI;|" + padix::tradueix("Tots els fitxers (*.*)") + "|*.*";
    r.initial_folder = carpeta_actual();
    chosen = e_.p.dialogs.open_file(r);
  }
  if (!chosen) return;
  clip_file_->setText(q(relatiu_a_plantilla(e_.p.paths, folder, *chosen)));
  // Stored through the box's own edit handler, as typing would.
  emit clip_file_->textEdited(clip_file_->text());
}

QWidget* Authoring::insertion_buttons(QWidget* parent) {
  auto* box = new QWidget(parent);
  box->setObjectName("BotonsInsercio");
  auto* v = new QVBoxLayout(box);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(3);
  QHBoxLayout* rows[2] = {new QHBoxLayout, new QHBoxLayout};
  for (std::size_t k = 0; k < kBotonsInsercio.size(); ++k) {
    const BotoInsercio& b = kBotonsInsercio[k];
    auto* button = new QPushButton(box);
    button->setProperty("key", true);  // drawn as the key panel's buttons
    button->setObjectName(QString("Picture2_%1").arg(k < 3 ? k : k == 3 ? 3 : 12));
    recorda(button, std::string(b.caption), std::string(b.tooltip));
    button->setAccessibleDescription(q(std::string(b.text)));
    // Reached with Tab; a click leaves the focus in the text box.
    button->setFocusPolicy(Qt::TabFocus);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    const std::string text(b.text);
    connect(button, &QPushButton::clicked, this, [this, text] { insereix(text); });
    rows[k < 3 ? 0 : 1]->addWidget(button);
  }
  v->addLayout(rows[0]);
  v->addLayout(rows[1]);
  return box;
}

bool Authoring::dades_inicials() {
  dialogs::PropertiesDialog dialog(window_, e_, programs_, fitxer_macros(e_.p.paths, padix_));
  dialog.sound_preview = preview();
  dialog.picker = picker;
  dialog.on_program = [this](int program, const MacroTable& macros) { posa_macros(program, macros); };
  // The start program's macros, which the dialog loaded as it opened.
  if (const int program = programa_de_plantilla(programs_, e_.tpl().startProgram); program >= 0)
    posa_macros(program, dialog.macros());
  if (on_properties_dialog) QTimer::singleShot(0, &dialog, [this, &dialog] { on_properties_dialog(&dialog); });
  if (dialog.exec() != QDialog::Accepted) return false;

  // The cover as a load shows it; a picture that cannot be shown is said so.
  Template& t = e_.tpl();
  std::shared_ptr<const platform::Picture> picture;
  if (!t.coverPicture.empty()) {
    const std::string local = fitxer_local(e_.p.paths, t.folder, t.coverPicture);
    std::error_code ec;
    if (!std::filesystem::exists(local, ec)) {
      e_.p.dialogs.message_box(missatge(Msg::FileNotFound) + t.coverPicture, "Padix", platform::MessageButtons::Ok,
                               platform::MessageIcon::Warning);
    } else {
      picture = e_.p.pictures.load(local);
      if (!picture)
        e_.p.dialogs.message_box(missatge(Msg::ReadError) + t.coverPicture + " 481 " + descripcio_error(481), "Padix",
                                 platform::MessageButtons::Ok, platform::MessageIcon::Warning);
    }
  }
  if (files_.window) files_.window->set_cover(picture);
  e_.model.redibuixa();
  copia_seguretat(files_, 0);
  return true;
}

void Authoring::recorda(QObject* o, std::string caption, std::string tip) {
  for (Texts& t : texts_)
    if (t.o == o) {
      t.caption = std::move(caption);
      t.tip = std::move(tip);
      return;
    }
  texts_.push_back({o, std::move(caption), std::move(tip)});
  tradueix();
}

void Authoring::tradueix() {
  for (const Texts& t : texts_) {
    QObject* o = t.o.data();
    if (!o) continue;
    // Captions with their own access key keep it; menu entries get theirs below.
    const QString caption = tr_(t.caption);
    if (auto* a = qobject_cast<QAction*>(o)) {
      if (!t.caption.empty()) a->setText(t.caption.find('&') != std::string::npos ? caption : escaped(caption));
    } else if (auto* m = qobject_cast<QMenu*>(o)) {
      m->setTitle(escaped(caption));
    } else if (auto* b = qobject_cast<QAbstractButton*>(o)) {
      if (!t.caption.empty()) b->setText(caption);
    }
    if (auto* w = qobject_cast<QWidget*>(o); w && !t.tip.empty()) {
      w->setToolTip(tr_(t.tip));
      w->setAccessibleName(tr_(t.tip));
    }
  }
  for (const QPointer<QMenu>& m : menus_)
    if (m) posa_tecles(m);
  mostra_absents();
}

void Authoring::mostra_absents() {
  for (const Absent& p : absents_) {
    if (!p.action) continue;
    p.action->setText(escaped(q(p.caption)) + QString::fromUtf8(" \u2014 ") + q(text_programa_no_instal_lat()));
    p.action->setToolTip(q(text_programa_no_trobat(p.looked_for)));
    p.action->setStatusTip(p.action->toolTip());
  }
}

void Authoring::posa_tecles(QMenu* menu) {
  // The keys the menu's other entries already have stay theirs.
  QSet<QAction*> mine;
  for (const Texts& t : texts_) {
    if (auto* a = qobject_cast<QAction*>(t.o.data()); a && t.caption.find('&') == std::string::npos) mine.insert(a);
    if (auto* m = qobject_cast<QMenu*>(t.o.data())) mine.insert(m->menuAction());
  }
  QSet<QChar> used;
  for (QAction* a : menu->actions())
    if (!mine.contains(a) && !a->isSeparator()) {
      const QChar k = access_key(a->text());
      if (!k.isNull()) used.insert(k);
    }
  for (QAction* a : menu->actions()) {
    if (!mine.contains(a)) continue;
    QString plain = a->text();
    plain.replace("&&", QString(QChar(0x1)));
    plain.remove('&');
    plain.replace(QChar(0x1), "&");
    a->setText(with_key(plain, used));
  }
}

}  // namespace padix::app
