// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The on-screen tablet as a pupil and a teacher meet it: its size, shape and place, kept per
// template; the finish button that a stray click cannot trigger; the flash of a press; and
// the start-up message that a machine without a device on purpose can keep out of the way.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QToolTip>
#include <filesystem>

#include "app/finish_button.h"
#include "app/overlay_picture.h"
#include "app/tablet_geometry.h"
#include "unit/app/app_fixture.h"

namespace padix::app {
namespace {

class OnScreenTablet : public MainWindowTest {
 protected:
  void run_mode() {
    find<QAction>("mn_activar")->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(find<QWidget>("PanelExecucio")->isVisible());
  }
  bool in_run_mode() { return find<QWidget>("PanelExecucio")->isVisible(); }
  OverlayPicture* tablet() { return find<OverlayPicture>("Tauvirt"); }
  QRect available() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
  std::string places() const { return folder + "/tauleta-pantalla.ini"; }
};

TEST_F(OnScreenTablet, OpensAtHalfTheScreensHeightOrMoreInTheCoversShape) {
  for (const QSize cover : {QSize(0, 0), QSize(400, 300), QSize(300, 500)}) {
    SCOPED_TRACE(cover.width());
    start();
    model.t.modified = false;
    QImage picture(cover, QImage::Format_RGB32);
    picture.fill(Qt::white);
    tablet()->set_cover(picture);
    run_mode();
    const QRectF sheet = tablet()->drawing_square();
    const double aspect = cover.isEmpty() ? 1.0 : double(cover.width()) / cover.height();
    EXPECT_NEAR(sheet.width() / sheet.height(), aspect, 0.03);
    EXPECT_GE(sheet.height(), available().height() * 0.5 - 1);
    EXPECT_TRUE(available().contains(window->frameGeometry()));
    // The window is the sheet with little around it.
    EXPECT_LT(window->width() - sheet.width(), 20);
    window.reset();
  }
}

TEST_F(OnScreenTablet, KeepsClearOfTheApplicationItTypesInto) {
  start();
  model.t.modified = false;
  engine.state.finestra_destinacio = fp.keys.add_window("Target", true, false, {0, 0, 300, 250});
  run_mode();
  EXPECT_FALSE(window->frameGeometry().intersects(QRect(0, 0, 300, 250)))
      << window->frameGeometry().x() << "," << window->frameGeometry().y();
}

TEST_F(OnScreenTablet, SizeAndPlaceGivenByTheUserAreKeptPerTemplate) {
  const QRect mine(40, 30, 330, 370);
  start();
  model.t.fileName = "/HOME/MESTRA/CONTE.PXW";
  model.t.modified = false;
  run_mode();
  const QRect first = window->geometry();
  window->setGeometry(mine);
  QApplication::processEvents();
  hold_finish_button();
  ASSERT_FALSE(in_run_mode());
  EXPECT_TRUE(std::filesystem::exists(places()));
  window.reset();

  // The next start: the same template opens where it was left, another one at the default.
  for (const char* name : {"/HOME/MESTRA/CONTE.PXW", "/HOME/MESTRA/ALTRE.PXW"}) {
    start();
    model.t.fileName = name;
    model.t.modified = false;
    run_mode();
    if (std::string(name).find("CONTE") != std::string::npos) {
      EXPECT_EQ(window->geometry(), mine);
    } else {
      EXPECT_EQ(window->geometry().size(), first.size());
    }
    window.reset();
  }
}

TEST_F(OnScreenTablet, AKeptPlaceOffTheScreenComesBackOntoIt) {
  {
    LlocsTauleta(QString::fromStdString(places())).desa("(Sense Nom)", QRect(5000, -300, 9000, 350));
  }
  start();
  model.t.modified = false;
  run_mode();
  EXPECT_TRUE(available().contains(window->frameGeometry()));
}

TEST_F(OnScreenTablet, FinishNeedsAHeldPressAndStandsApartFromTheSheet) {
  start();
  model.t.modified = false;
  run_mode();
  auto* fin = find<FinishButton>("BotoFinalitzar");
  const QRect button(fin->mapTo(window.get(), QPoint(0, 0)), fin->size());
  const QRectF sheet = tablet()->drawing_square().translated(tablet()->mapTo(window.get(), QPoint(0, 0)));
  EXPECT_GE(button.top() - sheet.bottom(), 20) << "a gap between the sheet and the button";
  EXPECT_LT(button.width(), window->width() / 2) << "a button at the side, not a bar under the sheet";

  // A click, even a slow one, does nothing under the real hold but say how it works.
  ASSERT_EQ(fin->hold_ms(), FinishButton::kHoldMs);
  fin->click();
  press_for(fin, 150);
  EXPECT_TRUE(in_run_mode());
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), "Mantingueu premut el botó per finalitzar");
  // A press held past the hold ends run mode (the test shortens the hold).
  fin->set_hold_ms(400);
  press_for(fin, 600);
  EXPECT_FALSE(in_run_mode());
  EXPECT_TRUE(find<QMenu>("mnFitxers")->menuAction()->isVisible());
}

// A press and its release that reach a busy program one after the other: the window
// system's times of the two events say how long the button was held.
TEST_F(OnScreenTablet, AHoldSeenOnlyAtItsReleaseCountsByTheEventTimes) {
  for (const int held : {FinishButton::kHoldMs - 100, FinishButton::kHoldMs + 100}) {
    SCOPED_TRACE(held);
    start();
    model.t.modified = false;
    run_mode();
    auto* fin = find<FinishButton>("BotoFinalitzar");
    const QPointF at(fin->width() / 2.0, fin->height() / 2.0);
    QMouseEvent down(QEvent::MouseButtonPress, at, fin->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    down.setTimestamp(900000);
    QMouseEvent up(QEvent::MouseButtonRelease, at, fin->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    up.setTimestamp(900000 + held);
    QApplication::sendEvent(fin, &down);
    QApplication::sendEvent(fin, &up);
    QApplication::processEvents();
    EXPECT_EQ(in_run_mode(), held < FinishButton::kHoldMs);
    window.reset();
  }
}

TEST_F(OnScreenTablet, APressLightsUpItsAreaAndTheEditorsHatchingIsNotShown) {
  start();
  AreaRecord a;
  a.x0 = 10, a.y0 = 10, a.x1 = 50, a.y1 = 50;
  a.text = "x";
  model.afegeix_area(a);
  model.t.modified = false;
  run_mode();
  OverlayPicture* pic = tablet();
  const QRectF sq = pic->drawing_square();
  auto at = [&](double x, double y) {
    return QPointF(sq.left() + x * sq.width() / 120, sq.top() + y * sq.height() / 120);
  };
  // Area 1 is the editor's selection: the tablet shows it as any other area.
  const QImage before = pic->grab().toImage();
  model.t.selectedArea = 0;
  model.refresca_pagina();
  EXPECT_EQ(pic->grab().toImage(), before) << "the selection is drawn on the tablet";

  const QColor plain = before.pixelColor(at(30, 30).toPoint());
  QMouseEvent down(QEvent::MouseButtonPress, at(30, 30), pic->mapToGlobal(at(30, 30)), Qt::LeftButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(pic, &down);
  EXPECT_TRUE(pic->flashing());
  EXPECT_EQ(pic->flash_rect(), QRectF(10, 10, 40, 40));
  const QColor lit = pic->grab().toImage().pixelColor(at(30, 30).toPoint());
  EXPECT_NE(lit, plain);
  EXPECT_EQ(pic->grab().toImage().pixelColor(at(80, 80).toPoint()), before.pixelColor(at(80, 80).toPoint()));
  QElapsedTimer t;
  t.start();
  while (pic->flashing() && t.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_FALSE(pic->flashing()) << "the light goes out by itself";

  // A press outside every area shows where it landed.
  QMouseEvent off(QEvent::MouseButtonPress, at(90, 90), pic->mapToGlobal(at(90, 90)), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(pic, &off);
  EXPECT_TRUE(pic->flash_rect().contains(QPointF(90, 90)));
}

TEST_F(OnScreenTablet, TheNoDeviceMessageCanStayInTheStatusBar) {
  fp.profiles.write_string(ini(), "Padix", "AvisTauleta", "No");
  start();
  EXPECT_TRUE(fp.dialogs.boxes.empty()) << fp.dialogs.boxes.front().text;
  EXPECT_EQ(find<QLabel>("EstatTauleta")->text(), "No es localitza la tauleta");
  QAction* item = find<QAction>("mn_avis_tauleta");
  EXPECT_FALSE(item->isChecked());
  item->trigger();
  EXPECT_EQ(fp.profiles.read_string(ini(), "Padix", "AvisTauleta", "", 40), "Si");
  window.reset();

  // Back on: the box at the next start, as by default.
  start();
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_TRUE(find<QAction>("mn_avis_tauleta")->isChecked());
}

TEST(TabletPlace, ClearOfTheTargetWhereTheScreenAllows) {
  const QRect screen(0, 0, 1280, 800);
  const QSize tablet(500, 540);
  struct Case {
    std::optional<QRect> target;
    bool clear;
  };
  const Case cases[] = {
      {std::nullopt, true},
      {QRect(700, 100, 500, 400), true},   // on the right: the corner stays
      {QRect(0, 0, 500, 400), true},       // in the corner: the tablet goes right
      {QRect(200, 0, 500, 800), true},     // in the middle: beside it
      {QRect(0, 0, 1280, 800), false},     // the whole screen: least covered
  };
  for (const Case& c : cases) {
    const QPoint p = lloc_tauleta(screen, tablet, c.target);
    const QRect placed(p, tablet);
    EXPECT_TRUE(screen.contains(placed));
    if (c.target) {
      EXPECT_EQ(!placed.intersects(*c.target), c.clear) << c.target->x();
    }
    if (!c.target || c.target->left() >= 600) {
      EXPECT_EQ(p, QPoint(0, 0));
    }
  }
}

}  // namespace
}  // namespace padix::app
