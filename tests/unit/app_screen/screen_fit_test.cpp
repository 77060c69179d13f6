// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The editor window on one offscreen screen of the size given on the command line: it opens
// inside the screen's available area with its frame, at its full size where there is room,
// and every part of it, the status bar included, is inside the window; the on-screen tablet
// too.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/overlay_picture.h"
#include "app/window_fit.h"
#include "unit/app/app_fixture.h"

namespace padix::app {
namespace {

int g_width = 0, g_height = 0;

class EditorFits : public MainWindowTest {};

TEST_F(EditorFits, TheScreen) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_EQ(screen->geometry().size(), QSize(g_width, g_height));
  start();
  QApplication::processEvents();
  const QRect area = screen->availableGeometry();
  const QSize outer = window->size().grownBy(kFrameGuess);
  EXPECT_LE(outer.width(), area.width()) << window->width();
  EXPECT_LE(outer.height(), area.height()) << window->height();
  if (area.width() >= 1120 + 12 && area.height() >= 720 + 38) {
    EXPECT_EQ(window->size(), QSize(1120, 720));
  }
  // Nothing of the editor lies beyond the window's edge.
  const QRect inside(QPoint(0, 0), window->size());
  for (const char* name : {"PXArea", "ScrollX0", "scrollx1", "ScrollY0", "ScrollY1", "TxText",
                           "ChRepe", "MsgArea", "EstatTauleta"}) {
    QWidget* w = find<QWidget>(name);
    ASSERT_NE(w, nullptr);
    const QRect r(w->mapTo(window.get(), QPoint(0, 0)), w->size());
    EXPECT_TRUE(inside.contains(r)) << name << " at " << r.x() << "," << r.y() << " " << r.width()
                                    << "x" << r.height();
    EXPECT_GT(r.height(), 0) << name;
  }
  const QRect bar(window->statusBar()->mapTo(window.get(), QPoint(0, 0)), window->statusBar()->size());
  EXPECT_EQ(bar.bottom(), inside.bottom()) << "the status bar is whole";
  EXPECT_GE(find<QWidget>("TxText")->height(), 60) << "the keys box keeps room to type";
}

TEST_F(EditorFits, TheOnScreenTabletTakesHalfTheHeightOrMoreAndFits) {
  start();
  model.t.modified = false;
  find<QAction>("mn_activar")->trigger();
  QApplication::processEvents();
  auto* tablet = find<OverlayPicture>("Tauvirt");
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_GE(tablet->drawing_square().height(), area.height() / 2) << "areas big enough to aim at";
  const QRect outer(window->pos(), window->size().grownBy(kFrameGuess));
  EXPECT_TRUE(area.contains(outer)) << outer.width() << "x" << outer.height();
  const QRect button(find<QWidget>("BotoFinalitzar")->mapTo(window.get(), QPoint(0, 0)),
                     find<QWidget>("BotoFinalitzar")->size());
  EXPECT_TRUE(QRect(QPoint(0, 0), window->size()).contains(button)) << "the finish button is cut";
}

}  // namespace
}  // namespace padix::app

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: app_screen_tests WIDTH HEIGHT\n");
    return 2;
  }
  padix::app::g_width = std::atoi(argv[1]);
  padix::app::g_height = std::atoi(argv[2]);
  // One screen of that size for Qt's offscreen platform.
  const QString config = QString("/tmp/padix-screen-%1.json").arg(getpid());
  QFile f(config);
  if (!f.open(QIODevice::WriteOnly)) return 2;
  f.write(QString(R"({"screens": [{"name": "s", "x": 0, "y": 0, "width": %1, "height": %2,
                     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
              .arg(padix::app::g_width)
              .arg(padix::app::g_height)
              .toUtf8());
  f.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
  padix::app::qt();
  const int rc = RUN_ALL_TESTS();
  QFile::remove(config);
  return rc;
}
