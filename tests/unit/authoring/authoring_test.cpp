// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The author's tools in the main window on Qt's offscreen platform: the properties dialog's
// load, "D'Acord" and "Anul·lació", the catalogue and macro menus, the "Ordres" menu, the
// insertion buttons and the clip-file button, and the media file picker; in both languages.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QStandardItemModel>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <fstream>

#include "actions/catalogue.h"
#include "app/authoring.h"
#include "app/main_window.h"
#include "unit/app/app_fixture.h"
#include "dialogs/media_picker.h"
#include "files/media_files.h"
#include "files/overlay_sheet.h"
#include "i18n/messages.h"
#include "platform/fake/fake_platform.h"
#include "platform/qt/qt_pictures.h"

namespace padix::app {
namespace {

namespace fs = std::filesystem;

void write(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

Template sample(const std::string& folder) {
  Template t;
  t.folder = folder;
  t.description = "Colors";
  t.docFile = "COLORS.TXT";
  t.coverPicture = "";
  t.coverAuto = true;
  t.startProgram = "XTERM.EXE";
  t.startFileKind = 1;
  t.startFile = "INICI.BMP";
  t.startKeys = "hola{ENTER}";
  t.appWindowTitle = "Terminal";
  t.voiceLanguage = 1;
  t.voiceSpeaker = 1;
  t.voiceSpeed = 120;
  t.pageCount = 2;
  AreaRecord a;
  a.x1 = 50, a.y1 = 50, a.text = "ab";
  t.areas = {a};
  return t;
}

// Every field the dialog can change.
void expect_same_properties(const Template& a, const Template& b) {
  EXPECT_EQ(a.description, b.description);
  EXPECT_EQ(a.docFile, b.docFile);
  EXPECT_EQ(a.coverPicture, b.coverPicture);
  EXPECT_EQ(a.coverAuto, b.coverAuto);
  EXPECT_EQ(a.startProgram, b.startProgram);
  EXPECT_EQ(a.startFileKind, b.startFileKind);
  EXPECT_EQ(a.startFile, b.startFile);
  EXPECT_EQ(a.startKeys, b.startKeys);
  EXPECT_EQ(a.appWindowTitle, b.appWindowTitle);
  EXPECT_EQ(a.folder, b.folder);
  EXPECT_EQ(a.voiceLanguage, b.voiceLanguage);
  EXPECT_EQ(a.voiceSpeaker, b.voiceSpeaker);
  EXPECT_EQ(a.voiceSpeed, b.voiceSpeed);
}

class AuthoringTest : public MainWindowTest {
 protected:
  void catalogue() {
    const std::string ini = fitxer_macros(fp.paths, folder);
    auto w = [&](const char* section, const char* key, const char* value) {
      fp.profiles.write_string(ini, section, key, value);
    };
    w("Inici", "versio", "MAC1");
    w("Inici", "N_Prog", "2");
    w("Inici", "PROG1", "Terminal");
    w("Inici", "codi1", "TERM");
    w("Inici", "cami1", "/usr/bin/xterm");
    w("Inici", "PROG2", "Editor");
    w("Inici", "codi2", "EDIT");
    w("Inici", "cami2", "/usr/bin/gedit");
    w("TERM", "N_macro", "2");
    w("TERM", "titol1", "Neteja");
    w("TERM", "tecles1", "^l");
    w("TERM", "titol2", "Surt");
    w("TERM", "tecles2", "exit{ENTER}");
    w("EDIT", "N_macro", "0");
  }
  void start() {
    MainWindowTest::start();
    fp.dialogs.boxes.clear();
  }
  using MainWindowTest::find;
  template <class T>
  T* find(QObject* in, const char* name) {
    T* w = in->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  Authoring* authoring() { return window->findChild<Authoring*>(); }
  // Opens "Dades inicials", runs `inside` with the dialog, and returns whether it was accepted.
  bool with_dialog(const std::function<void(QWidget*)>& inside) {
    // A failed assertion returns early: the dialog is closed all the same.
    authoring()->on_properties_dialog = [inside](QWidget* d) {
      inside(d);
      if (d->isVisible()) static_cast<QDialog*>(d)->reject();
    };
    bool accepted = false;
    QObject::connect(find<QAction>(window.get(), "DadesPlant"), &QAction::triggered, window.get(), [] {});
    accepted = authoring()->dades_inicials();
    return accepted;
  }

};

TEST_F(AuthoringTest, PropertiesDialogShowsEveryFieldAndOkKeepsThemAll) {
  start();
  model.t = sample(folder);
  const Template before = model.t;
  EXPECT_TRUE(find<QAction>(window.get(), "DadesPlant")->isEnabled());
  const bool ok = with_dialog([&](QWidget* d) {
    EXPECT_EQ(find<QLineEdit>(d, "Tecles")->text(), "hola{ENTER}");
    EXPECT_TRUE(find<QCheckBox>(d, "caratula_auto")->isChecked());
    EXPECT_TRUE(find<QRadioButton>(d, "Option1_1")->isChecked());
    EXPECT_EQ(find<QLineEdit>(d, "FitxClip")->text(), "INICI.BMP");
    EXPECT_EQ(find<QLineEdit>(d, "Pathdefault")->text().toStdString(), folder);
    EXPECT_EQ(find<QComboBox>(d, "sv_idioma")->currentIndex(), 1);
    EXPECT_EQ(find<QLineEdit>(d, "SV_velocitat")->text(), "120");
    EXPECT_EQ(d->windowTitle(), "Dades Inicials");
    find<QPushButton>(d, "BotoOk")->click();
  });
  EXPECT_TRUE(ok);
  expect_same_properties(model.t, before);
  EXPECT_TRUE(model.t.modified);
  // The undo copy on disk follows the change once the window is back in its loop.
  QElapsedTimer waited;
  waited.start();
  while (!fs::exists(folder + "/tmp.bin") && waited.elapsed() < 10000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_TRUE(fs::exists(folder + "/tmp.bin"));
}

TEST_F(AuthoringTest, CancelLeavesTheTemplateExactlyAsItWas) {
  start();
  model.t = sample(folder);
  model.t.modified = false;
  const Template before = model.t;
  fp.dialogs.file_answers.push_back(folder + "/DOC.TXT");
  const bool ok = with_dialog([&](QWidget* d) {
    find<QPushButton>(d, "SearchDoc")->click();
    EXPECT_EQ(find<QLineEdit>(d, "FitxDoc")->text().toStdString(), "DOC.TXT");
    find<QLineEdit>(d, "Pathdefault")->setText("/tmp/elsewhere");
    find<QLineEdit>(d, "Tecles")->setText("x");
    find<QRadioButton>(d, "Option1_0")->click();
    EXPECT_EQ(find<QLineEdit>(d, "FitxClip")->text().toStdString(), "");
    find<QPushButton>(d, "BotoCancel")->click();
  });
  EXPECT_FALSE(ok);
  expect_same_properties(model.t, before);
  EXPECT_FALSE(model.t.modified);
}

TEST_F(AuthoringTest, OutOfRangeValuesAndAnOverflowingSpeedDoNotBreakTheDialog) {
  start();
  model.t = sample(folder);
  model.t.voiceLanguage = 5;
  model.t.startFileKind = 2;
  bool stayed_open = false;
  const bool ok = with_dialog([&](QWidget* d) {
    EXPECT_EQ(find<QComboBox>(d, "sv_idioma")->currentIndex(), -1);
    EXPECT_FALSE(find<QRadioButton>(d, "Option1_0")->isChecked());
    EXPECT_FALSE(find<QRadioButton>(d, "Option1_1")->isChecked());
    find<QLineEdit>(d, "SV_velocitat")->setText("40000");
    find<QPushButton>(d, "BotoOk")->click();
    stayed_open = d->isVisible();
    find<QLineEdit>(d, "SV_velocitat")->setText("12 ràpid");
    find<QPushButton>(d, "BotoOk")->click();
  });
  EXPECT_TRUE(stayed_open);
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_NE(fp.dialogs.boxes[0].text.find("32767"), std::string::npos);
  EXPECT_TRUE(ok);
  EXPECT_EQ(model.t.voiceLanguage, 5);
  EXPECT_EQ(model.t.startFileKind, 2);
  EXPECT_EQ(model.t.voiceSpeed, 12);
}

TEST_F(AuthoringTest, CatalogueProgramGivesItsCommandLineAndMacrosToTheDialogAndTheMenu) {
  catalogue();
  start();
  model.t = sample(folder);
  model.t.startProgram = "/usr/bin/XTERM -T Padix";  // an argument does not hide the program
  QMenu* select = find<QMenu>(window.get(), "mnSeleccionar");
  with_dialog([&](QWidget* d) {
    auto* programs = find<QComboBox>(d, "programes");
    ASSERT_EQ(programs->count(), 4);
    EXPECT_EQ(programs->itemText(0), ">>> tria un programa");
    EXPECT_EQ(programs->itemText(3), ">>> ALTRES");
    auto* macros = find<QComboBox>(d, "Macros");
    ASSERT_EQ(macros->count(), 3);  // the start program's macros, loaded on opening
    EXPECT_EQ(macros->itemText(2), "Surt");
    EXPECT_EQ(select->title(), "Terminal");
    emit programs->activated(2);
    EXPECT_EQ(find<QLineEdit>(d, "Ordres")->text(), "/usr/bin/gedit");
    EXPECT_EQ(macros->count(), 1);
    EXPECT_EQ(select->title(), "Editor");
    emit programs->activated(1);
    EXPECT_EQ(find<QLineEdit>(d, "Ordres")->text(), "/usr/bin/xterm");
    emit macros->activated(1);
    emit macros->activated(1);
    EXPECT_EQ(find<QLineEdit>(d, "Tecles")->text(), "hola{ENTER}^l^l");
    // ">>> ALTRES": a file of the template folder is written without it.
    fp.dialogs.file_answers.push_back(folder + "/joc");
    emit programs->activated(3);
    EXPECT_EQ(find<QLineEdit>(d, "Ordres")->text(), "joc");
    find<QPushButton>(d, "BotoOk")->click();
  });
  EXPECT_EQ(model.t.startProgram, "joc");
  EXPECT_EQ(model.t.startKeys, "hola{ENTER}^l^l");
  // The menu's macros go at the end of the selected area's text.
  model.refresca_pagina();
  auto* text = find<QPlainTextEdit>(window.get(), "TxText");
  QTextCursor c = text->textCursor();
  c.setPosition(0);
  text->setTextCursor(c);
  find<QAction>(window.get(), "mnMacro_1")->trigger();
  EXPECT_EQ(model.t.area(1).text, "abexit{ENTER}");
}

TEST_F(AuthoringTest, ACatalogueProgramNotInstalledIsGreyedWithTheReason) {
  catalogue();
  fp.profiles.write_string(fitxer_macros(fp.paths, folder), "Inici", "cami2", "/nonexistent/gedit");
  start();
  QAction* here = find<QAction>(window.get(), "mnPrograma_0");
  QAction* missing = find<QAction>(window.get(), "mnPrograma_1");
  ASSERT_TRUE(here && missing);
  EXPECT_TRUE(here->isEnabled());
  EXPECT_FALSE(missing->isEnabled());
  EXPECT_EQ(missing->text().toStdString(), "Editor \u2014 no està instal·lat");
  EXPECT_EQ(missing->toolTip().toStdString(), "No es troba /nonexistent/gedit en aquest ordinador.");
  with_dialog([&](QWidget* d) {
    auto* programs = find<QComboBox>(d, "programes");
    ASSERT_EQ(programs->count(), 4);
    auto* items = qobject_cast<QStandardItemModel*>(programs->model());
    ASSERT_NE(items, nullptr);
    EXPECT_TRUE(items->item(1)->isEnabled());
    EXPECT_FALSE(items->item(2)->isEnabled());
    EXPECT_EQ(programs->itemText(2).toStdString(), "Editor \u2014 no està instal·lat");
  });
  // The reason follows the language.
  set_language(kLanguageSpanish);
  authoring()->tradueix();
  EXPECT_EQ(missing->text().toStdString(), "Editor \u2014 no está instalado");
  EXPECT_EQ(missing->toolTip().toStdString(), "No se encuentra /nonexistent/gedit en este ordenador.");
  set_language(kLanguageCatalan);
}

TEST_F(AuthoringTest, DialogAndMenusSpeakSpanish) {
  fp.profiles.write_string(folder + "/PADIX.INI", "Padix", "IDIOMA", "español");
  start();
  model.t = sample(folder);
  EXPECT_EQ(find<QAction>(window.get(), "ImprimirLamina")->text(), "Im&primir lámina");
  EXPECT_EQ(find<QAction>(window.get(), "mnOrdre_0")->text(), "&Ejecutar programas");
  EXPECT_EQ(find<QMenu>(window.get(), "mnOrdres")->title(), "Ó&rdenes");
  with_dialog([&](QWidget* d) {
    EXPECT_EQ(d->windowTitle(), "Datos Iniciales");
    EXPECT_EQ(find<QPushButton>(d, "BotoOk")->text(), "Aceptar");
    EXPECT_EQ(find<QPushButton>(d, "BotoCancel")->text(), "Anular");
    EXPECT_EQ(find<QPushButton>(d, "PlayImg")->text(), "Ver la Carátula");
    EXPECT_EQ(find<QLineEdit>(d, "Tecles")->toolTip(), "Teclas que se envían al activar la plantilla");
    EXPECT_EQ(find<QComboBox>(d, "programes")->itemText(0), ">>> Seleccione un programa");
    EXPECT_EQ(find<QComboBox>(d, "sv_locutor")->itemText(1), "Mujer");
    for (QWidget* w : d->findChildren<QWidget*>()) {
      const bool control = qobject_cast<QLineEdit*>(w) || qobject_cast<QPushButton*>(w) ||
                           qobject_cast<QComboBox*>(w);
      if (control && w->focusPolicy() != Qt::NoFocus && !w->objectName().isEmpty()) {
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
      }
    }
    find<QPushButton>(d, "BotoCancel")->click();
  });
}

TEST_F(AuthoringTest, OrdresMenuAndButtonsInsertAtTheCaret) {
  start();
  model.t.folder = folder;
  AreaRecord a;
  a.x1 = 50, a.y1 = 50, a.text = "ab";
  model.afegeix_area(a);
  model.refresca_pagina();
  auto* text = find<QPlainTextEdit>(window.get(), "TxText");
  auto caret = [&](int at) {
    QTextCursor c = text->textCursor();
    c.setPosition(at);
    text->setTextCursor(c);
  };
  caret(1);
  find<QAction>(window.get(), "mnOrdre_6")->trigger();
  EXPECT_EQ(model.t.area(1).text, "a{|Espera 1}b");
  EXPECT_EQ(text->textCursor().position(), 12);

  fp.dialogs.file_answers.push_back(folder + "/sons/pica.wav");
  find<QAction>(window.get(), "mnOrdre_1")->trigger();
  EXPECT_EQ(model.t.area(1).text, "a{|Espera 1}{|Sona SONS/PICA.WAV}b");
  ASSERT_FALSE(fp.dialogs.file_requests.empty());
  EXPECT_EQ(fp.dialogs.file_requests.back().title, "Fitxers de so");

  fp.dialogs.file_answers.push_back(std::nullopt);
  find<QAction>(window.get(), "mnOrdre_2")->trigger();
  EXPECT_EQ(fp.dialogs.file_requests.back().initial_folder, folder);
  EXPECT_EQ(model.t.area(1).text, "a{|Espera 1}{|Sona SONS/PICA.WAV}b");

  text->setPlainText("ab");
  caret(0);
  find<QPushButton>(window.get(), "Picture2_0")->click();
  find<QPushButton>(window.get(), "Picture2_12")->click();
  EXPECT_EQ(model.t.area(1).text, "+{|Pagina 1}ab");
  find<QAction>(window.get(), "mnMemoria_1")->trigger();
  find<QAction>(window.get(), "mnBotoDret_0")->trigger();
  EXPECT_EQ(model.t.area(1).text, "+{|Pagina 1}{|RM }{|Mouse CD}ab");
  for (const char* b : {"Picture2_0", "Picture2_1", "Picture2_2", "Picture2_3", "Picture2_12"}) {
    EXPECT_FALSE(find<QPushButton>(window.get(), b)->toolTip().isEmpty()) << b;
    EXPECT_FALSE(find<QPushButton>(window.get(), b)->accessibleName().isEmpty()) << b;
  }
}

TEST_F(AuthoringTest, ClipFileButtonStoresTheChosenFileRelativeToTheTemplate) {
  start();
  model.t.folder = folder;
  AreaRecord a;
  a.x1 = 50, a.y1 = 50;
  model.afegeix_area(a);
  model.refresca_pagina();
  auto* button = find<QPushButton>(window.get(), "BuscaClip");
  EXPECT_TRUE(button->isEnabled());
  fp.dialogs.file_answers.push_back(folder + "/textos/conte.txt");
  button->click();
  EXPECT_EQ(model.t.area(1).clipFile, "textos/conte.txt");
  EXPECT_EQ(fp.dialogs.file_requests.back().title, "Carregar Fitxers de text a la carpeta");
  // With the picture option, the media picker chooses.
  find<QRadioButton>(window.get(), "Option1_1")->setChecked(true);
  std::string asked;
  authoring()->picker = [&](const std::string&, const std::string& title) -> std::optional<std::string> {
    asked = title;
    return folder + "/dibuix.gif";
  };
  button->click();
  EXPECT_EQ(asked, "Enganxar Dibuix");
  EXPECT_EQ(model.t.area(1).clipFile, "dibuix.gif");
  EXPECT_EQ(model.t.area(1).clipKind, 1);
}

class PickerTest : public ::testing::Test {
 protected:
  PickerTest() {
    qt();
    char tmpl[] = "/tmp/padix-picker-XXXXXX";
    folder = mkdtemp(tmpl);
    Template t;
    AreaRecord a;
    a.x1 = 60, a.y1 = 60;
    t.areas = {a};
    write(folder + "/sons/pica.wav", "RIFF");
    write(folder + "/sons/Bomba.WAV", "RIFF");
    write(folder + "/sons/tapa.bmp", bmp_bytes(dibuixa_lamina(t, 1, kMiniSheetPixels)));
    write(folder + "/sons/trencat.gif", "GIF89a");
    set_language(kLanguageCatalan);
  }
  ~PickerTest() override {
    std::error_code ec;
    fs::remove_all(folder, ec);
    set_language(kLanguageCatalan);
  }
  std::string folder;
  PathResolver paths;
  platform::QtPictures pictures;
};

TEST_F(PickerTest, GoingToASoundSelectsItsKindFolderAndFileAndAcceptReturnsIt) {
  dialogs::MediaPicker picker(nullptr, {folder, folder, folder, ""}, paths, pictures, nullptr);
  EXPECT_EQ(picker.windowTitle(), "Fitxers");
  ASSERT_TRUE(picker.ves_a(folder + "/SONS/PICA.WAV"));
  auto* kind = picker.findChild<QComboBox*>("Tipus_fitxer");
  EXPECT_EQ(kind->currentText(), "Fitxers de so");
  auto* files = picker.findChild<QListWidget*>("File1");
  ASSERT_EQ(files->count(), 2);
  EXPECT_EQ(files->item(0)->text(), "Bomba.WAV");
  EXPECT_EQ(files->currentItem()->text(), "pica.wav");
  EXPECT_EQ(picker.findChild<QLineEdit*>("Text1")->text(), "pica.wav");
  QTimer::singleShot(0, &picker, [&] { picker.findChild<QPushButton*>("Command1_0")->click(); });
  picker.exec();
  EXPECT_EQ(picker.fitxer_triat(), folder + "/sons/pica.wav");

  // A name whose folder does not exist leaves the lists where they were.
  EXPECT_FALSE(picker.ves_a(folder + "/cap/x.wav"));
  EXPECT_EQ(picker.carpeta(), folder + "/sons");
}

TEST_F(PickerTest, PicturesArePreviewedAndABrokenOneIsSaidSoAndCancelReturnsNothing) {
  dialogs::MediaPicker picker(nullptr, {folder + "/sons", folder, folder, ""}, paths, pictures, nullptr);
  auto* kind = picker.findChild<QComboBox*>("Tipus_fitxer");
  EXPECT_EQ(kind->currentText(), "Fitxers de gràfics");
  auto* files = picker.findChild<QListWidget*>("File1");
  auto* image = picker.findChild<QLabel*>("Image1");
  ASSERT_EQ(files->count(), 2);
  files->setCurrentRow(0);  // tapa.bmp
  EXPECT_FALSE(image->pixmap().isNull());
  files->setCurrentRow(1);  // trencat.gif
  EXPECT_TRUE(image->pixmap().isNull());
  EXPECT_EQ(image->text(), "Aquesta imatge no es pot llegir.");
  // Every file, and the folders to walk.
  picker.tria_tipus(padix::kAllFilesKind);
  EXPECT_EQ(files->count(), 4);
  picker.tria_tipus(12345);  // a kind the list has not: programs
  EXPECT_EQ(kind->currentText(), "Programes");
  QTimer::singleShot(0, &picker, [&] {
    picker.findChild<QListWidget*>("File1")->setCurrentRow(0);
    picker.findChild<QPushButton*>("Command1_1")->click();
  });
  picker.exec();
  EXPECT_FALSE(picker.fitxer_triat());
}

TEST_F(PickerTest, SpeaksSpanish) {
  set_language(kLanguageSpanish);
  dialogs::MediaPicker picker(nullptr, {folder, folder, folder, ""}, paths, pictures, nullptr);
  EXPECT_EQ(picker.windowTitle(), "Archivos");
  EXPECT_EQ(picker.findChild<QPushButton*>("Command1_1")->text(), "Cancelar");
  EXPECT_EQ(picker.findChild<QComboBox*>("Tipus_fitxer")->itemText(0), "Ficheros de gráficos");
  EXPECT_EQ(picker.findChild<QListWidget*>("File1")->accessibleName(), "Archivos del tipo elegido");
}

}  // namespace
}  // namespace padix::app

namespace padix::app {
namespace {

// The dialogs fit a 1366 x 768 screen in both languages; with PADIX_SCREENSHOT_DIR set, their
// pictures are written there (scripts/screenshots.sh does so for docs/screenshots).
TEST_F(AuthoringTest, DialogsFitASmallScreenInBothLanguages) {
  catalogue();
  write(folder + "/imatges/gat.bmp", [] {
    Template t;
    AreaRecord a;
    a.x0 = 10, a.y0 = 10, a.x1 = 110, a.y1 = 110;
    t.areas = {a};
    return bmp_bytes(dibuixa_lamina(t, 1, kMiniSheetPixels));
  }());
  write(folder + "/imatges/gos.gif", "GIF89a");
  write(folder + "/sons/pica.wav", "RIFF");
  const QString out = qEnvironmentVariable("PADIX_SCREENSHOT_DIR");
  for (const bool spanish : {false, true}) {
    set_language(spanish ? kLanguageSpanish : kLanguageCatalan);
    window = std::make_unique<MainWindow>(engine, devices, Carpetes{folder, folder});
    window->arrencada({});
    if (spanish) window->findChild<QAction*>("m_idioma_1")->trigger();
    model.t = sample(folder);
    model.t.startProgram = "/usr/bin/xterm";
    model.t.coverPicture = "imatges/gat.bmp";
    const QString suffix = spanish ? "-es" : "";
    with_dialog([&](QWidget* d) {
      d->adjustSize();
      EXPECT_LE(d->width(), 1366);
      EXPECT_LE(d->height(), 768);
      if (!out.isEmpty()) d->grab().save(out + "/properties" + suffix + ".png");
      find<QPushButton>(d, "BotoCancel")->click();
    });
    platform::QtPictures pictures;
    dialogs::MediaPicker picker(nullptr, {folder + "/imatges/gat.bmp", folder, folder, ""}, fp.paths, pictures,
                                nullptr);
    picker.show();
    EXPECT_LE(picker.width(), 1366);
    EXPECT_LE(picker.height(), 768);
    EXPECT_EQ(picker.findChild<QListWidget*>("File1")->currentItem()->text(), "gat.bmp");
    if (!out.isEmpty()) picker.grab().save(out + "/media-picker" + suffix + ".png");
    window.reset();
  }
}

}  // namespace
}  // namespace padix::app

namespace padix::app {
namespace {

TEST_F(AuthoringTest, OkShowsTheChosenCoverAndSaysSoWhenItCannotBeShown) {
  start();
  model.t = sample(folder);
  write(folder + "/tapa.bmp", "x");  // the fake reader takes any existing .BMP
  fp.pictures.loads.clear();
  with_dialog([&](QWidget* d) {
    find<QLineEdit>(d, "FitxGraf")->setText("tapa.bmp");
    find<QPushButton>(d, "BotoOk")->click();
  });
  ASSERT_FALSE(fp.pictures.loads.empty());
  EXPECT_EQ(fp.pictures.loads.back(), folder + "/tapa.bmp");
  EXPECT_TRUE(fp.dialogs.boxes.empty());

  // A cover that is not there, and one that is no picture: each is said, and kept in the field.
  with_dialog([&](QWidget* d) {
    find<QLineEdit>(d, "FitxGraf")->setText("cap.bmp");
    find<QPushButton>(d, "BotoOk")->click();
  });
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].text, missatge(Msg::FileNotFound) + "cap.bmp");
  write(folder + "/nota.txt", "x");
  with_dialog([&](QWidget* d) {
    find<QLineEdit>(d, "FitxGraf")->setText("nota.txt");
    find<QPushButton>(d, "BotoOk")->click();
  });
  ASSERT_EQ(fp.dialogs.boxes.size(), 2u);
  EXPECT_NE(fp.dialogs.boxes[1].text.find("481"), std::string::npos);
  EXPECT_EQ(model.t.coverPicture, "nota.txt");
}

TEST_F(AuthoringTest, NewTemplateOpensTheDialogAndAReadTemplateLoadsItsMacros) {
  catalogue();
  start();
  bool opened = false;
  authoring()->on_properties_dialog = [&](QWidget* d) {
    opened = true;
    static_cast<QDialog*>(d)->reject();
  };
  model.t.modified = false;
  find<QAction>("NouFitxer")->trigger();
  EXPECT_TRUE(opened);

  Template t = sample(folder);
  t.startProgram = "/usr/bin/xterm -e sh";
  ASSERT_FALSE(escriu_plantilla(t, folder + "/t.pxw"));
  model.t.modified = false;
  window->load_template(folder + "/T.PXW");
  EXPECT_EQ(find<QMenu>("mnSeleccionar")->title(), "Terminal");
  ASSERT_NE(window->findChild<QAction*>("mnMacro_1"), nullptr);
  EXPECT_EQ(window->findChild<QAction*>("mnMacro_1")->text().remove('&'), "Surt");
}

}  // namespace
}  // namespace padix::app
