// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The main window over the fake platform, on Qt's offscreen platform: start-up, captions and
// the language menu, the area fields, the auxiliary key panel and on-screen run mode.
#include <gtest/gtest.h>

#include <QAction>
#include <QKeyEvent>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextOption>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <iterator>
#include <tuple>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "actions/execute_text.h"
#include "app/main_window.h"
#include "dialogs/qt_dialogs.h"
#include "files/profile_files.h"
#include "i18n/desktop_texts.h"
#include "i18n/messages.h"
#include "unit/app/app_fixture.h"

namespace padix::app {
namespace {

TEST_F(MainWindowTest, StartUpWithoutADeviceShowsMessage113AndAnEmptyTemplate) {
  start();
  ASSERT_FALSE(fp.dialogs.boxes.empty());
  // Message 113 first, then the model, where it was looked for and what to check.
  EXPECT_EQ(fp.dialogs.boxes.front().text.rfind("No es localitza la tauleta\n\nModel ZETA; ", 0), 0u)
      << fp.dialogs.boxes.front().text;
  EXPECT_EQ(fp.dialogs.boxes.front().title, "Padix");
  EXPECT_FALSE(engine.state.dispositiu_present);
  EXPECT_EQ(find<QLabel>("EstatTauleta")->text(), "No es localitza la tauleta");
  EXPECT_EQ(window->windowTitle(), "Padix - (Sense Nom)");
  EXPECT_EQ(find<QLabel>("MsgArea")->text(), "----- àrees");
  EXPECT_FALSE(find<QTimer>("Timer1")->isActive());  // no device: the tablet stays off
  EXPECT_EQ(caption("mnFitxers_menu"), "&Fitxers");
}

TEST_F(MainWindowTest, SpanishCaptionsStayWhenTheMenuGoesBackToCatalan) {
  fp.profiles.write_string(ini(), "Padix", "IDIOMA", "español");
  start();
  EXPECT_EQ(caption("mnFitxers_menu"), "&Archivos");
  EXPECT_EQ(caption("mn_so"), "Activar &sonido");
  EXPECT_TRUE(find<QAction>("m_idioma_1")->isChecked());

  find<QAction>("m_idioma_0")->trigger();
  EXPECT_TRUE(find<QAction>("m_idioma_0")->isChecked());
  EXPECT_FALSE(find<QAction>("m_idioma_1")->isChecked());
  EXPECT_EQ(fp.profiles.read_string(ini(), "Padix", "Idioma", "", 40), "CATALA");
  EXPECT_EQ(caption("mnFitxers_menu"), "&Archivos");  // until the next start
  EXPECT_EQ(missatge(Msg::TabletNotFound), "No es localitza la tauleta");  // messages change at once

  find<QAction>("m_idioma_1")->trigger();
  EXPECT_EQ(fp.profiles.read_string(ini(), "Padix", "Idioma", "", 40), "ESPAÑOL");
}

TEST_F(MainWindowTest, AreaFieldsShowTheSelectedAreaAndStoreEdits) {
  start();
  AreaRecord a;
  a.x0 = 100, a.x1 = 20, a.y0 = 30, a.y1 = 90;
  a.text = "hola";
  model.afegeix_area(a);
  model.refresca_pagina();
  EXPECT_EQ(find<QPlainTextEdit>("TxText")->toPlainText(), "hola");
  EXPECT_EQ(find<QScrollBar>("ScrollX0")->value(), 100);
  EXPECT_EQ(find<QLabel>("TxX1")->text(), "20");
  EXPECT_EQ(find<QLabel>("MsgArea")->text(), "1/1 àrees");
  EXPECT_EQ(find<QLabel>("MsgPagina")->text(), "1/1 pàgines");

  find<QPlainTextEdit>("TxText")->setPlainText("adéu");
  EXPECT_EQ(model.t.area(1).text, "adéu");
  EXPECT_TRUE(model.t.modified);
  find<QScrollBar>("ScrollY1")->setValue(110);
  EXPECT_EQ(model.t.area(1).y1, 110);
}

TEST_F(MainWindowTest, KeyPanelInsertsAtTheCaretWhileTheTextBoxHasTheFocus) {
  start();
  auto* text = area_with_keys_in_focus("ab");
  QWidget* panel = find<QWidget>("TecladoAux");
  EXPECT_FALSE(panel->isVisible());
  find<QAction>("tecAux")->trigger();
  EXPECT_TRUE(panel->isVisible());

  struct Case {
    int caret;
    int button;
    const char* text;
  };
  for (const Case& c : {Case{1, 23, "a{ENTER}b"}, Case{0, 1, "{INSERT}ab"}, Case{2, 25, "ab{%}"}}) {
    text->setPlainText("ab");
    QTextCursor cur = text->textCursor();
    cur.setPosition(c.caret);
    text->setTextCursor(cur);
    find<QPushButton>(QString("Tecla_%1").arg(c.button).toUtf8().constData())->click();
    EXPECT_EQ(text->toPlainText().toStdString(), c.text);
    EXPECT_EQ(text->textCursor().position(),
              c.caret + static_cast<int>(std::string(c.text).size()) - 2);
  }
  find<QAction>("tecAux")->trigger();
  EXPECT_FALSE(panel->isVisible());
}

TEST_F(MainWindowTest, OnScreenRunModeHidesTheMenusAndRunsClickedAreas) {
  start();
  AreaRecord a;
  a.x1 = 119, a.y1 = 119;
  a.text = "x";
  model.afegeix_area(a);
  model.t.modified = false;
  const auto target = fp.keys.add_window("Target");
  engine.state.finestra_destinacio = target;

  find<QAction>("mn_activar")->trigger();
  QTimer* timer1 = find<QTimer>("Timer1");
  EXPECT_TRUE(timer1->isActive());
  EXPECT_EQ(timer1->interval(), 500);
  EXPECT_FALSE(find<QMenu>("mnFitxers")->menuAction()->isVisible());
  EXPECT_TRUE(find<QWidget>("PanelExecucio")->isVisible());
  EXPECT_TRUE(window->windowFlags() & Qt::WindowDoesNotAcceptFocus);

  // Two clicks on the tablet run at once, both, without waiting for the poller's tick.
  auto* tablet = find<QWidget>("Tauvirt");
  const QPointF middle(tablet->width() / 2.0, tablet->height() / 2.0);
  for (int k = 0; k < 2; ++k) {
    QMouseEvent press(QEvent::MouseButtonPress, middle, tablet->mapToGlobal(middle), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tablet, &press);
  }
  QApplication::processEvents();
  EXPECT_EQ(fp.keys.typed_text(target), "xx");

  hold_finish_button();
  EXPECT_TRUE(find<QMenu>("mnFitxers")->menuAction()->isVisible());
  EXPECT_EQ(timer1->interval(), 100);
  EXPECT_FALSE(window->windowFlags() & Qt::WindowDoesNotAcceptFocus);
}

}  // namespace
}  // namespace padix::app

namespace padix::app {
namespace {

TEST_F(MainWindowTest, ClosingAModifiedTemplateAsksOnceAndOnlyNoOrASaveEndsTheProgram) {
  using platform::MessageResult;
  struct Case {
    MessageResult answer;
    bool save_as_chosen;
    bool ends;
  };
  // Cancel stands for Escape and the title bar's close too.
  for (const Case c : {Case{MessageResult::No, false, true}, Case{MessageResult::Cancel, false, false},
                       Case{MessageResult::Yes, false, false}, Case{MessageResult::Yes, true, true}}) {
    start();
    model.t.modified = true;
    model.t.description = "work";
    fp.dialogs.boxes.clear();
    fp.dialogs.answers.push_back(c.answer);
    fp.dialogs.file_answers.push_back(c.save_as_chosen ? std::optional<std::string>(folder + "/desat.pxw") : std::nullopt);
    window->close();
    ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
    EXPECT_EQ(fp.dialogs.boxes[0].text, "El fitxer ha estat modificat. Voleu enregistrar-lo?");
    EXPECT_EQ(fp.dialogs.boxes[0].buttons, platform::MessageButtons::YesNoCancel);
    EXPECT_EQ(window->isVisible(), !c.ends) << static_cast<int>(c.answer);
    if (!c.ends) {
      EXPECT_EQ(model.t.description, "work");
      EXPECT_TRUE(model.t.modified);
    }
    fp.dialogs.answers.clear();
    fp.dialogs.file_answers.clear();
    window.reset();
  }
}

TEST_F(MainWindowTest, TheEndCommandLeavesRunModeAndEndsWithoutTheQuestion) {
  start();
  int ends = 0;
  window->set_end([&] { ++ends; });
  find<QAction>("mn_activar")->trigger();
  ASSERT_TRUE(find<QWidget>("PanelExecucio")->isVisible());
  model.t.modified = true;  // as after loading an old template
  fp.dialogs.boxes.clear();
  engine.app->close_program();
  EXPECT_FALSE(find<QWidget>("PanelExecucio")->isVisible());
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(engine.ending);
  EXPECT_TRUE(fp.dialogs.boxes.empty());
  // Nothing of a text runs any more.
  executa_text(engine, "abc");
  EXPECT_TRUE(fp.keys.deliveries.empty());
}

TEST_F(MainWindowTest, AVeryLongWordIsBrokenAnywhereAndLongNamesInMessagesAreCut) {
  start();
  AreaRecord a;
  a.x1 = 50, a.y1 = 50;
  a.text = std::string(400000, 'a');  // one line, one word: word breaking is quadratic
  model.afegeix_area(a);
  a.text = "hola adéu";
  model.afegeix_area(a);
  auto* text = find<QPlainTextEdit>("TxText");
  model.mostra_area(1);
  EXPECT_EQ(text->wordWrapMode(), QTextOption::WrapAnywhere);
  EXPECT_EQ(text->toPlainText().size(), 400000);
  model.mostra_area(2);
  EXPECT_EQ(text->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);

  const QString name(1000000, 'x');
  const QString shown = linies_escurcades("No es troba la caràtula\n" + name + ".BMP");
  const QStringList lines = shown.split('\n');
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0], "No es troba la caràtula");
  EXPECT_LE(lines[1].size(), 301);
  EXPECT_TRUE(lines[1].endsWith("x.BMP"));
  EXPECT_TRUE(lines[1].contains(QChar(0x2026)));
}

// Where a child lies in the window's coordinates.
QRect in_window(QWidget* window, QWidget* w) { return {w->mapTo(window, QPoint(0, 0)), w->size()}; }

TEST_F(MainWindowTest, TheOverlayGrowsSquareWithItsBarsAndThePanelTakesTheRestOfTheWidth) {
  start();
  for (const QSize size : {QSize(1366, 700), QSize(1920, 1000)}) {
    window->resize(size);
    QApplication::processEvents();
    QWidget* w = window.get();
    const QRect pic = in_window(w, find<QWidget>("PXArea"));
    EXPECT_EQ(pic.width(), pic.height());
    EXPECT_GT(pic.height(), size.height() * 6 / 10) << "the overlay takes the height";
    for (const char* x : {"ScrollX0", "scrollx1"}) {
      const QRect bar = in_window(w, find<QWidget>(x));
      EXPECT_GE(bar.top(), pic.bottom());
      EXPECT_LT(bar.top(), pic.bottom() + 60);
      EXPECT_EQ(bar.left(), pic.left());
      EXPECT_EQ(bar.width(), pic.width());
    }
    EXPECT_LT(in_window(w, find<QWidget>("LblX0")).right(), pic.left());
    EXPECT_GT(in_window(w, find<QWidget>("TxX1")).left(), pic.right());
    for (const auto& [caption, bar_name, value] :
         {std::tuple{"LblY0", "ScrollY0", "TxY0"}, std::tuple{"LblY1", "ScrollY1", "TxY1"}}) {
      const QRect bar = in_window(w, find<QWidget>(bar_name));
      const QRect above = in_window(w, find<QWidget>(caption));
      const QRect below = in_window(w, find<QWidget>(value));
      EXPECT_GT(bar.left(), pic.right());
      EXPECT_LT(bar.left(), pic.right() + 100);
      EXPECT_LE(above.bottom(), bar.top());
      EXPECT_GE(below.top(), bar.bottom());
      EXPECT_GE(above.top(), pic.top());
      EXPECT_LE(below.bottom(), pic.bottom());
      EXPECT_TRUE(above.left() <= bar.center().x() && bar.center().x() <= above.right());
      EXPECT_TRUE(below.left() <= bar.center().x() && bar.center().x() <= below.right());
    }
    const QRect panel = in_window(w, find<QWidget>("EditorArea"));
    EXPECT_EQ(panel.top(), pic.top());
    EXPECT_GT(panel.left(), in_window(w, find<QWidget>("ScrollY1")).right());
    EXPECT_LT(panel.left(), in_window(w, find<QWidget>("TxY1")).right() + 40) << "no gap";
    EXPECT_GE(panel.width(), 320);
    EXPECT_LE(panel.width(), 600);
  }
}

TEST_F(MainWindowTest, TabGoesFromTheSheetToTheTextThenThroughTheBarsAndThePanel) {
  start();
  const char* const order[] = {"PXArea", "TxText", "ScrollX0", "scrollx1", "ScrollY0", "ScrollY1",
                               "pAG_ANT", "PAG_SEG", "PrevArea", "NextArea", "ChRepe"};
  std::vector<std::string> seen;
  QWidget* first = find<QWidget>("PXArea");
  QWidget* w = first;
  do {
    if (w->focusPolicy() & Qt::TabFocus && w->isVisibleTo(window.get()))
      for (const char* name : order)
        if (w->objectName() == name) seen.push_back(name);
    w = w->nextInFocusChain();
  } while (w != first);
  EXPECT_EQ(seen, std::vector<std::string>(std::begin(order), std::end(order)));
}

}  // namespace
// The language menu writes PADIX.INI at once; a Padix folder that cannot be written (read-only;
// for root, who writes anyway, a file-size limit stands in) loses the choice at the next start.
TEST_F(MainWindowTest, ALanguageChoiceThatCannotBeSavedSaysSo) {
  platform::IniProfileFiles real_profiles;
  platform::Platform p{fp.keys,    fp.pointer, fp.clipboard, fp.pictures, fp.processes,
                       fp.sound,   fp.speech,  fp.joystick,  fp.serial,   fp.capture,
                       real_profiles, fp.registry, fp.dialogs, fp.clock,   fp.beep, fp.paths};
  Engine on_disk{p, model};
  {
    std::ofstream(ini(), std::ios::binary) << "[Padix]\r\nIdioma=CATALA\r\n";
  }
  window = std::make_unique<MainWindow>(on_disk, devices, Carpetes{folder, folder});
  window->show();
  window->arrencada({});
  fp.dialogs.boxes.clear();

  const bool root = ::geteuid() == 0;
  struct rlimit old_limit {};
  ::getrlimit(RLIMIT_FSIZE, &old_limit);
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  if (root) {
    struct rlimit none = old_limit;
    none.rlim_cur = 0;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &none), 0);
  } else {
    ::chmod(folder.c_str(), 0555);
  }
  find<QAction>("m_idioma_1")->trigger();
  ::setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  ::chmod(folder.c_str(), 0755);

  EXPECT_EQ(caption("mnFitxers_menu"), "&Archivos");
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].text,
            "No se ha podido guardar el idioma elegido en " + ini() +
                ". Los menús ya han cambiado, pero al volver a iniciar Padix volverá el idioma anterior.");
  EXPECT_EQ(fp.dialogs.boxes[0].title, "Padix");
  EXPECT_EQ(real_profiles.read_string(ini(), "Padix", "Idioma", "", 40), "CATALA");

  // A folder that can be written takes the choice without a word.
  find<QAction>("m_idioma_1")->trigger();
  EXPECT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(real_profiles.read_string(ini(), "Padix", "Idioma", "", 40), "ESPAÑOL");
}

// Lines typed into the area text box are saved with the file's CR LF line ends.
TEST_F(MainWindowTest, TypedLinesOfAnAreaTextAreSavedWithCrLf) {
  start();
  AreaRecord a;
  a.x1 = 50, a.y1 = 50;
  model.afegeix_area(a);
  model.refresca_pagina();
  auto* text = find<QPlainTextEdit>("TxText");
  window->activateWindow();
  text->setFocus();
  auto type = [&](Qt::Key key, const QString& chars) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, chars);
    QApplication::sendEvent(text, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, chars);
    QApplication::sendEvent(text, &release);
  };
  type(Qt::Key_U, "u");
  type(Qt::Key_N, "n");
  type(Qt::Key_Return, "\r");
  type(Qt::Key_D, "d");
  type(Qt::Key_O, "o");
  EXPECT_EQ(model.t.area(1).text, "un\r\ndo");

  const std::string file = folder + "/LINIES.pxw";
  fp.dialogs.file_answers.push_back(file);
  find<QAction>("DesarFitxer")->trigger();
  std::ifstream in(file, std::ios::binary);
  std::ostringstream read;
  read << in.rdbuf();
  const std::string bytes = read.str();
  EXPECT_NE(bytes.find("\"un\r\ndo\"\r\n"), std::string::npos) << bytes;
}

}  // namespace padix::app

#include "dialogs/qt_dialogs.h"

namespace padix::app {
namespace {

TEST(QtFilter, WindowsFiltersBecomeQtFiltersInBothCases) {
  struct Case {
    const char* windows;
    const char* qt;
  };
  const Case cases[] = {
      {"Tauleta Windows (*.pxw)|*.pxw|Tauleta MS-DOS (*.pxd)|*.pxd",
       "Tauleta Windows (*.pxw *.PXW);;Tauleta MS-DOS (*.pxd *.PXD)"},
      {"Fitxers Text (*.TXT,*.WRI)|*.TXT;*.WRI;|Tots els fitxers (*.*)|*.*",
       "Fitxers Text (*.TXT *.txt *.WRI *.wri);;Tots els fitxers (*)"},
      {"Sense patró|", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(qt_filter(c.windows).toStdString(), c.qt) << c.windows;
}

}  // namespace
}  // namespace padix::app

namespace padix::app {
namespace {

TEST_F(MainWindowTest, EditarPadixIniSaysSoWhenNoEditorCanStart) {
  start();
  const std::size_t before = fp.dialogs.boxes.size();
  ::unsetenv("VISUAL");
  ::unsetenv("EDITOR");
  fp.processes.fail = true;
  find<QAction>("mn_editar_ini")->trigger();
  ASSERT_EQ(fp.dialogs.boxes.size(), before + 1);
  EXPECT_EQ(fp.dialogs.boxes.back().text, text_ini_no_obert(ini()));
  EXPECT_NE(fp.dialogs.boxes.back().text.find("xdg-utils"), std::string::npos);
  EXPECT_EQ(fp.processes.opened, std::vector<std::string>{ini()});
  // With an opener that starts, nothing is said.
  fp.processes.fail = false;
  find<QAction>("mn_editar_ini")->trigger();
  EXPECT_EQ(fp.dialogs.boxes.size(), before + 1);
}

}  // namespace
}  // namespace padix::app
