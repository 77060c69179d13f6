// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Keyboard, screen-reader and language use of every window: access keys of the menus, names of
// the focusable controls, the focus ring, Tab in the keys box, the disabled colour, and no
// Catalan text left in the Spanish interface. The checks walk whatever the windows hold, so
// menus and dialogs added later are covered as they come.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <functional>
#include <map>
#include <set>

#include "app/device_set.h"
#include "app/style.h"
#include "i18n/messages.h"
#include "run/devices.h"
#include "unit/app/app_fixture.h"

namespace padix::app {
namespace {

QString without_access_key(QString s) {
  s.replace("&&", "\x01");
  s.remove('&');
  s.replace("\x01", "&");
  return s;
}

// Catalan captions whose Spanish differs, without their access keys.
const std::map<QString, QString>& catalan_only() {
  static const std::map<QString, QString> m = [] {
    std::map<QString, QString> out;
    for (const auto& [ca, es] : caption_table()) {
      const QString c = without_access_key(QString::fromUtf8(ca.data(), static_cast<int>(ca.size())));
      const QString s = without_access_key(QString::fromUtf8(es.data(), static_cast<int>(es.size())));
      if (c != s && !c.trimmed().isEmpty()) out.emplace(c.trimmed(), s);
    }
    return out;
  }();
  return m;
}

// Every text a user meets in a window: title, actions, buttons, labels, frames, names, tips.
std::vector<std::pair<QString, QString>> texts_of(QWidget* window) {
  std::vector<std::pair<QString, QString>> out;
  auto add = [&](const QObject* o, const QString& t) {
    if (!t.isEmpty()) out.emplace_back(o->objectName(), t);
  };
  add(window, window->windowTitle());
  for (QAction* a : window->findChildren<QAction*>()) add(a, a->text());
  for (QMenu* m : window->findChildren<QMenu*>()) add(m, m->title());
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) add(b, b->text());
  for (QLabel* l : window->findChildren<QLabel*>()) add(l, l->text());
  for (QGroupBox* g : window->findChildren<QGroupBox*>()) add(g, g->title());
  for (QWidget* w : window->findChildren<QWidget*>()) {
    add(w, w->accessibleName());
    add(w, w->toolTip());
  }
  return out;
}

void expect_spanish(QWidget* window) {
  for (const auto& [name, text] : texts_of(window)) {
    const auto it = catalan_only().find(without_access_key(text).trimmed());
    if (it != catalan_only().end())
      ADD_FAILURE() << window->objectName().toStdString() << "/" << name.toStdString() << ": \""
                    << text.toStdString() << "\" stays Catalan (\"" << it->second.toStdString() << "\")";
  }
}

// The one access key of a caption ('\0' when none); more than one counts as a fault.
QChar access_key(const QString& text, int* count) {
  QChar key;
  *count = 0;
  for (int i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    key = text[i + 1];
    ++*count;
  }
  return key;
}

void expect_access_keys(const QString& where, const QList<QAction*>& actions) {
  QSet<QChar> used;
  for (QAction* a : actions) {
    if (a->isSeparator() || !a->isVisible()) continue;
    int count = 0;
    const QChar key = access_key(a->text(), &count);
    const std::string label = where.toStdString() + " / " + a->text().toStdString();
    EXPECT_EQ(count, 1) << label << ": one access key";
    if (count != 1) continue;
    // Alt with a letter of its own on the key: not an accented letter.
    EXPECT_TRUE(key.unicode() < 128 && key.isLetterOrNumber()) << label << ": the key cannot be typed";
    EXPECT_FALSE(used.contains(key.toLower())) << label << ": shared within the menu";
    used.insert(key.toLower());
  }
}

void expect_named_controls(QWidget* window) {
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!(w->focusPolicy() & Qt::TabFocus) || w->isWindow()) continue;
    // Qt's own helpers inside a control, such as a spin box's editor, speak for it.
    if (w->focusProxy()) continue;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(iface, nullptr) << w->objectName().toStdString();
    EXPECT_FALSE(iface->text(QAccessible::Name).trimmed().isEmpty())
        << window->objectName().toStdString() << "/" << w->objectName().toStdString() << " ("
        << w->metaObject()->className() << ") has no accessible name";
    // No text box keeps Tab for itself.
    const auto* plain = qobject_cast<QPlainTextEdit*>(w);
    const auto* rich = qobject_cast<QTextEdit*>(w);
    const bool tab_moves = plain ? plain->tabChangesFocus() : rich ? rich->tabChangesFocus() : true;
    EXPECT_TRUE(tab_moves) << w->objectName().toStdString() << " keeps Tab";
  }
}

// Menu entries that would leave the editor, end the program or change the language.
bool opens_no_window(const QAction* a) {
  static const QSet<QString> skip = {"mn_sortir", "mn_activar", "mn_finalitzar", "m_idioma_0",
                                     "m_idioma_1", "mn_avis_tauleta"};
  return skip.contains(a->objectName()) || a->menu() || a->isSeparator() || a->isCheckable();
}

class KeyboardAndLanguage : public MainWindowTest {
 protected:
  void start_in(bool spanish) {
    if (spanish) fp.profiles.write_string(ini(), "Padix", "IDIOMA", "ESPAÑOL");
    // The device set over the fake platform, so the tablet configuration window opens too.
    window = std::make_unique<MainWindow>(engine, devices, Carpetes{folder, folder});
    window->set_equip(&equip);
    window->show();
    window->arrencada({});
  }
  EquipDispositius equip{fp.platform};

  // Runs check on every window that the menu entries open, then closes it.
  void for_each_dialog(const std::function<void(QWidget*)>& check) {
    for (QAction* a : window->findChildren<QAction*>()) {
      if (opens_no_window(a) || !a->isEnabled()) continue;
      bool seen = false;
      QTimer::singleShot(0, window.get(), [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
          if (top == window.get() || !top->isVisible() || qobject_cast<QMenu*>(top)) continue;
          seen = true;
          SCOPED_TRACE(a->objectName().toStdString());
          check(top);
          if (auto* d = qobject_cast<QDialog*>(top)) d->reject();
          else top->close();
        }
      });
      a->trigger();
      QApplication::processEvents();
      (void)seen;
    }
  }
};

TEST_F(KeyboardAndLanguage, EveryMenuEntryHasOneAccessKeyOfItsOwnInBothLanguages) {
  for (bool spanish : {false, true}) {
    SCOPED_TRACE(spanish ? "Spanish" : "Catalan");
    start_in(spanish);
    expect_access_keys("menu bar", window->menuBar()->actions());
    for (QMenu* m : window->findChildren<QMenu*>()) expect_access_keys(m->title(), m->actions());
    window.reset();
    set_language(kLanguageCatalan);
  }
}

TEST_F(KeyboardAndLanguage, EveryFocusableControlOfEveryWindowIsNamedInTheUsersLanguage) {
  for (bool spanish : {false, true}) {
    SCOPED_TRACE(spanish ? "Spanish" : "Catalan");
    start_in(spanish);
    expect_named_controls(window.get());
    for_each_dialog([](QWidget* w) { expect_named_controls(w); });
    if (spanish) {
      EXPECT_EQ(find<QScrollBar>("ScrollX0")->accessibleName(), "Coordenada X0 del área");
      EXPECT_EQ(find<QWidget>("PAG_SEG")->accessibleName(), "Página siguiente");
      EXPECT_EQ(find<QWidget>("TxText")->accessibleName(), "Teclas del área");
    } else {
      EXPECT_EQ(find<QWidget>("PrevArea")->accessibleName(), "Àrea anterior");
      EXPECT_EQ(find<QWidget>("PrevArea")->toolTip(), "Àrea anterior");
    }
    window.reset();
    set_language(kLanguageCatalan);
  }
}

TEST_F(KeyboardAndLanguage, TheSpanishInterfaceLeavesNoCatalanCaptionInAnyWindow) {
  // A device that is found, so the status bar speaks of the tablet.
  class Found : public run::Dispositiu {
   public:
    bool inicia(i16, std::int32_t) override { return true; }
    std::int32_t port_tauleta() override { return 7; }
  };
  devices.registra("ZETA", std::make_unique<Found>());
  start_in(true);
  EXPECT_EQ(window->windowTitle(), "Padix - (Sin nombre)");
  EXPECT_EQ(find<QLabel>("MsgArea")->text(), "----- áreas");
  EXPECT_EQ(find<QLabel>("MsgPagina")->text(), "1/1 páginas");
  EXPECT_EQ(find<QLabel>("EstatTauleta")->text(), "Tableta activa en el puerto USB");
  expect_spanish(window.get());
  std::set<std::string> dialogs;
  for_each_dialog([&](QWidget* w) {
    dialogs.insert(w->objectName().toStdString());
    expect_spanish(w);
  });
  for (const char* d : {"frmAbout", "DadesInicials", "fincalibrar"})
    EXPECT_TRUE(dialogs.count(d)) << d << " was not looked at";

  // Qt's file dialogs get their titles and filter names from the program.
  fp.dialogs.file_requests.clear();
  model.t.modified = false;
  find<QAction>("ObrirFitxer")->trigger();
  find<QAction>("DesarFitxer")->trigger();
  ASSERT_EQ(fp.dialogs.file_requests.size(), 2u);
  EXPECT_EQ(fp.dialogs.file_requests[0].title, "Cargar el archivo de plantilla");
  EXPECT_EQ(fp.dialogs.file_requests[0].filter, "Tableta Windows (*.pxw)|*.pxw|Tableta MS-DOS (*.pxd)|*.pxd");
  EXPECT_EQ(fp.dialogs.file_requests[1].title, "Guardar el archivo de plantilla");
  EXPECT_EQ(fp.dialogs.file_requests[1].filter, "Teclado pantalla Windows (*.pxw)|*.pxw");
}

TEST_F(KeyboardAndLanguage, TabLeavesTheKeysBoxAndTheFocusRingFollowsEveryControl) {
  aplica_estil(qt());
  start();
  auto* text = area_with_keys_in_focus("ab");
  ASSERT_EQ(QApplication::focusWidget(), text);

  auto press = [](Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* w = QApplication::focusWidget();
    QKeyEvent down(QEvent::KeyPress, key, mods), up(QEvent::KeyRelease, key, mods);
    QApplication::sendEvent(w, &down);
    QApplication::sendEvent(w, &up);
    QApplication::processEvents();
  };
  press(Qt::Key_Tab);
  EXPECT_EQ(text->toPlainText(), "ab") << "no tab character in the keys";
  EXPECT_NE(QApplication::focusWidget(), text) << "Tab moves on";
  press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), text) << "Shift+Tab comes back";

  // Round the whole chain: the ring stands around each control, bars and arrows included.
  std::set<std::string> ringed;
  QWidget* first = QApplication::focusWidget();
  for (int n = 0; n < 60; ++n) {
    press(Qt::Key_Tab);
    QWidget* now = QApplication::focusWidget();
    ASSERT_NE(now, nullptr);
    auto* ring = window->findChild<QWidget*>("MarcFocus");
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->isVisible()) << now->objectName().toStdString();
    const QRect r(now->mapTo(window.get(), QPoint(0, 0)), now->size());
    EXPECT_TRUE(ring->geometry().contains(r)) << now->objectName().toStdString();
    EXPECT_FALSE(ring->geometry().adjusted(4, 4, -4, -4).contains(r));
    ringed.insert(now->objectName().toStdString());
    if (now == first) break;
  }
  for (const char* name : {"ScrollX0", "ScrollY1", "pAG_ANT", "NextArea", "TxText", "ChRepe"})
    EXPECT_TRUE(ringed.count(name)) << name;

  // And it is drawn: the highlight colour around a scroll bar.
  find<QWidget>("ScrollX0")->setFocus();
  QApplication::processEvents();
  auto* ring = window->findChild<QWidget*>("MarcFocus");
  const QImage shot = window->grab().toImage();
  const QColor highlight = qt().palette().color(QPalette::Active, QPalette::Highlight);
  const QPoint mid(ring->geometry().center().x(), ring->geometry().top() + 1);
  EXPECT_EQ(shot.pixelColor(mid).rgb(), highlight.rgb());
}

TEST_F(KeyboardAndLanguage, DisabledMenuEntriesAreDrawnGreyedOut) {
  aplica_estil(qt());
  start();
  // A menu that holds both kinds of entry.
  QMenu* menu = nullptr;
  QAction *enabled = nullptr, *disabled = nullptr;
  for (QMenu* m : window->findChildren<QMenu*>()) {
    enabled = disabled = nullptr;
    for (QAction* a : m->actions()) {
      if (a->isSeparator() || !a->isVisible() || a->menu()) continue;
      (a->isEnabled() ? enabled : disabled) = a;
    }
    if (enabled && disabled) {
      menu = m;
      break;
    }
  }
  ASSERT_NE(menu, nullptr) << "no menu with a disabled entry";
  menu->popup(QPoint(0, 0));
  QApplication::processEvents();
  const QImage shot = menu->grab().toImage();
  menu->hide();
  // The darkest pixel of an entry is its text.
  auto darkest = [&](QAction* a) {
    const QRect r = menu->actionGeometry(a);
    int best = 255 * 3;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const QColor c = shot.pixelColor(x, y);
        best = std::min(best, c.red() + c.green() + c.blue());
      }
    return best;
  };
  EXPECT_LT(darkest(enabled), 3 * 80);
  EXPECT_GT(darkest(disabled), 3 * 130) << "a disabled entry has the enabled text colour";
}

}  // namespace
}  // namespace padix::app
