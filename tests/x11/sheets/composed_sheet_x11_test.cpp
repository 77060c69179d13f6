// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The composed sheet on a real X server: a cell's colour, a picture and label pixels read from
// the screen and from the printed PDF (rasterised and read back with poppler's tools); and a
// board set imported from the command line, whose presses on the on-screen tablet type its
// words and turn to its second page, with its colours on screen.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/main_window.h"
#include "app/overlay_picture.h"
#include "app/sheet_composer.h"
#include "app/sheet_display.h"
#include "files/obf/obf_import.h"
#include "files/template_file.h"
#include "platform/fake/fake_platform.h"
#include "unit/files/temp_dir.h"
#include "unit/obf/board_fixture.h"
#include "x11/support/x11_harness.h"

namespace padix {
namespace {

namespace fs = std::filesystem;

QApplication& qt() {
  static int argc = 1;
  static char name[] = "composed_sheet_x11_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    x11test::session();
    qputenv("QT_QPA_PLATFORM", "xcb");
    return new QApplication(argc, argv);
  }();
  return *app;
}

int run(const std::string& command) { return std::system(command.c_str()); }

std::string output(const std::string& command) {
  std::string out;
  if (FILE* p = ::popen(command.c_str(), "r")) {
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    ::pclose(p);
  }
  return out;
}

bool wait_for(const std::function<bool()>& done, int ms = 10000) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  return true;
}

// What the screen shows of a widget, as the X server holds it.
QImage on_screen(QWidget* w) {
  const QPoint g = w->mapToGlobal(QPoint(0, 0));
  return QGuiApplication::primaryScreen()->grabWindow(0, g.x(), g.y(), w->width(), w->height()).toImage();
}

// Pixels of a part (fractions of the image) that satisfy a test.
int count(const QImage& img, QRectF part, const std::function<bool(QColor)>& test) {
  int n = 0;
  const QRect r(int(part.left() * img.width()), int(part.top() * img.height()), int(part.width() * img.width()),
                int(part.height() * img.height()));
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (test(img.pixelColor(x, y))) ++n;
  return n;
}

bool reddish(QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }
bool bluish(QColor c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; }
bool dark(QColor c) { return c.lightness() < 60; }

class ComposedSheet : public ::testing::Test {
 protected:
  ComposedSheet() {
    qt();
    dir = x11test::temp_dir() + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::create_directories(dir);
    window = std::make_unique<app::MainWindow>(engine, devices, app::Carpetes{dir, dir});
    window->show();
    window->arrencada({});
    fp.dialogs.boxes.clear();
  }

  // The sheet part of a widget's picture: fractions of the drawing square.
  QRectF square_part(app::OverlayPicture* o, QRectF units) {
    const QRectF sq = o->drawing_square();
    return QRectF((sq.left() + units.left() * sq.width() / 120) / o->width(),
                  (sq.top() + units.top() * sq.height() / 120) / o->height(), units.width() * sq.width() / 120 / o->width(),
                  units.height() * sq.height() / 120 / o->height());
  }

  platform::fake::FakePlatform fp;
  TemplateModel model{fp.beep};
  Engine engine{fp.platform, model};
  run::Dispositius devices;
  std::string dir;
  std::unique_ptr<app::MainWindow> window;
};

TEST_F(ComposedSheet, ColoursPicturesAndLabelsOnScreenAndInThePrintedPdf) {
  QImage blue(40, 20, QImage::Format_RGB32);
  blue.fill(Qt::blue);
  ASSERT_TRUE(blue.save(QString::fromStdString(dir + "/blau.png")));
  Template& t = model.t;
  t.folder = dir;
  t.formatVersion = 2;
  AreaRecord red;
  red.x0 = 0, red.y0 = 0, red.x1 = 59, red.y1 = 119, red.text = "GOS ";
  red.look.background = 0xff0000;
  AreaRecord pic;
  pic.x0 = 60, pic.y0 = 0, pic.x1 = 119, pic.y1 = 119, pic.text = "x";
  pic.look.picture = "blau.png";
  pic.look.place = LabelPlace::none;
  t.areas = {red, pic};
  model.refresca_pagina();

  auto* overlay = window->findChild<app::OverlayPicture*>("PXArea");
  ASSERT_NE(overlay, nullptr);
  ASSERT_TRUE(wait_for([&] { return overlay->isVisible() && overlay->width() > 100; }));
  const QRectF left = square_part(overlay, {5, 5, 50, 110});
  const QRectF right = square_part(overlay, {65, 5, 50, 110});
  QImage screen;
  ASSERT_TRUE(wait_for([&] {
    screen = on_screen(overlay);
    return count(screen, left, reddish) > 100;
  })) << "the red cell never showed";
  EXPECT_GT(count(screen, left, dark), 20) << "the label's letters";
  EXPECT_GT(count(screen, right, bluish), 100) << "the picture";
  EXPECT_EQ(count(screen, right, reddish), 0);

  // "Desar làmina": the composed sheet with the outlines of the line drawing on top.
  fp.dialogs.file_answers.push_back(dir + "/full");
  window->findChild<QAction*>("Desarlamima")->trigger();
  const QImage bmp(QString::fromStdString(dir + "/FULL.BMP"));
  ASSERT_EQ(bmp.size(), QSize(1200, 1200));
  EXPECT_GT(count(bmp, {0.05, 0.05, 0.4, 0.9}, reddish), 1000);
  EXPECT_GT(count(bmp, {0.55, 0.3, 0.4, 0.4}, bluish), 1000);
  EXPECT_EQ(qGray(bmp.pixel(590, 600)), qGray(qRgb(0, 0, 0))) << "the edge between the areas";

  // Printed: the same sheet in the PDF, its label as text.
  ASSERT_FALSE(escriu_plantilla(t, dir + "/JOC.pxw"));
  const std::string padix = std::string(PADIX_BIN_DIR) + "/padix";
  ASSERT_EQ(run("env -u DISPLAY '" + padix + "' --print-pdf '" + dir + "/s.pdf' '" + dir + "/JOC.PXW'"), 0);
  EXPECT_NE(output("pdftotext '" + dir + "/s.pdf' -").find("GOS"), std::string::npos);
  ASSERT_EQ(run("pdftoppm -r 40 -png -singlefile '" + dir + "/s.pdf' '" + dir + "/page'"), 0);
  const QImage page(QString::fromStdString(dir + "/page.png"));
  ASSERT_FALSE(page.isNull());
  // The sheet fills the page inside 10 mm margins: the left half red, the right half's middle blue.
  EXPECT_GT(count(page, {0.1, 0.2, 0.3, 0.6}, reddish), 100);
  EXPECT_GT(count(page, {0.55, 0.3, 0.35, 0.4}, bluish), 50);
  EXPECT_EQ(count(page, {0.55, 0.1, 0.35, 0.8}, reddish), 0);
}

TEST_F(ComposedSheet, AnImportedBoardSetTypesItsWordsAndTurnsToItsBoards) {
  testing::write_all(dir + "/set.obz", testing::obz(testing::two_boards()));
  const std::string padix = std::string(PADIX_BIN_DIR) + "/padix";
  ASSERT_EQ(run("env -u DISPLAY '" + padix + "' --import-obf '" + dir + "/JOC.pxw' '" + dir + "/set.obz'"), 0);
  window->load_template(dir + "/JOC.pxw");
  ASSERT_EQ(model.t.pageCount, 2);
  EXPECT_TRUE(fp.dialogs.boxes.empty());

  engine.state.finestra_destinacio = fp.keys.add_window("Target", true, false, {0, 0, 300, 250});
  model.t.modified = false;
  window->findChild<QAction*>("mn_activar")->trigger();
  auto* tablet = window->findChild<app::OverlayPicture*>("Tauvirt");
  ASSERT_TRUE(wait_for([&] { return tablet->isVisible() && tablet->width() > 100; }));

  // The first cell's colour on screen.
  QImage screen;
  EXPECT_TRUE(wait_for([&] {
    screen = on_screen(tablet);
    return count(screen, square_part(tablet, {5, 5, 50, 50}), reddish) > 50;
  })) << "the red button never showed";

  auto press = [&](double x, double y) {
    const QRectF sq = tablet->drawing_square();
    const QPointF p(sq.left() + x * sq.width() / 120, sq.top() + y * sq.height() / 120);
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(type, p, tablet->mapToGlobal(p), Qt::LeftButton,
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(tablet, &e);
    }
  };
  auto typed = [&] {
    std::u32string s;
    for (const auto& d : fp.keys.deliveries)
      for (const auto& k : d.strokes)
        if (k.kind == platform::KeyStroke::Kind::Char) s += k.ch;
    return s;
  };
  press(90, 30);  // "Vull jugar (ara)"
  ASSERT_TRUE(wait_for([&] { return typed() == U"Vull jugar (ara) "; })) << typed().size();
  press(30, 90);  // the link to the second board
  ASSERT_TRUE(wait_for([&] { return model.t.currentPage == 2; }));
  EXPECT_EQ(typed(), U"Vull jugar (ara) Animals ");
  // The second board's blue button, placed by position.
  EXPECT_TRUE(wait_for([&] {
    screen = on_screen(tablet);
    return count(screen, square_part(tablet, {62, 32, 25, 55}), bluish) > 50;
  })) << "the second board never showed";
  press(100, 60);  // back
  ASSERT_TRUE(wait_for([&] { return model.t.currentPage == 1; }));
}

}  // namespace
}  // namespace padix

namespace padix {
namespace {

// An edit of a few areas paints only their cells again: the picture shown after each kind of
// edit (a move, a text, a colour, a deletion, an insertion) is, pixel for pixel, the page
// composed anew.
TEST(SheetDisplayRepaint, EachEditShowsThePageAsComposedAnew) {
  qt();
  app::OverlayPicture editor, tablet;
  const PathResolver paths;
  app::SheetDisplay display{paths};
  display.attach(&editor, &tablet);
  Template t;
  for (int k = 0; k < 40; ++k) {
    AreaRecord a;
    a.x0 = static_cast<i16>(k * 5 % 90);
    a.y0 = static_cast<i16>(k * 7 % 90);
    a.x1 = static_cast<i16>(a.x0 + 25);
    a.y1 = static_cast<i16>(a.y0 + 20);
    a.text = "cel·la " + std::to_string(k);
    if (k % 3 == 0) a.look.background = 0x2050F0u;
    if (k % 5 == 1) a.look.background = 0x102030u;  // a dark cell: its label in white
    if (k % 4 == 0) a.look.border = 0xF02020u;
    t.areas.push_back(a);
  }
  // Small cells stacked one unit apart: a move reaches only part of their neighbours' labels.
  for (int k = 0; k < 30; ++k) {
    AreaRecord a;
    a.x0 = static_cast<i16>(70 + k % 6), a.y0 = static_cast<i16>(90 + k / 6);
    a.x1 = static_cast<i16>(a.x0 + 9), a.y1 = static_cast<i16>(a.y0 + 9);
    a.text = "àrea " + std::to_string(k);
    t.areas.push_back(a);
  }
  display.refresh(t);
  const std::vector<std::pair<const char*, std::function<void()>>> edits = {
      {"move", [&] { t.areas[17].x0 += 3, t.areas[17].x1 += 3; }},
      {"text", [&] { t.areas[5].text = "hola{ENTER}"; }},
      {"colour", [&] { t.areas[30].look.background = 0x10A010u; }},
      {"delete", [&] { t.areas.erase(t.areas.begin() + 22); }},
      {"insert", [&] { t.areas.insert(t.areas.begin() + 8, t.areas[0]); }},
      {"move back", [&] { t.areas[17].x0 -= 3, t.areas[17].x1 -= 3; }},
      {"nudge among small cells", [&] { ++t.areas[55].x0, ++t.areas[55].x1; }},
      {"white label moved", [&] { t.areas[6].y0 += 1, t.areas[6].y1 += 1; }},
  };
  for (const auto& [name, edit] : edits) {
    // A picture shown before stays as it was: the repaint must not draw into a copy held.
    const QImage held = display.shown();
    const QImage as_held = held.copy();
    edit();
    display.refresh(t);
    const QImage whole = app::compose_sheet(paths, t, t.currentPage, display.shown().size());
    EXPECT_EQ(display.shown().convertToFormat(QImage::Format_RGB32), whole) << name;
    EXPECT_EQ(held, as_held) << name;
  }
}

// Changed outlines draw only their part of the editor's layer again: after each kind of edit
// the sheet is, pixel for pixel, what a sheet drawn whole from the same outlines shows.
TEST(OutlineLayerRepaint, EachEditShowsTheOutlinesAsDrawnWhole) {
  qt();
  QImage cover(64, 48, QImage::Format_RGB32);
  for (int y = 0; y < cover.height(); ++y)
    for (int x = 0; x < cover.width(); ++x) cover.setPixel(x, y, qRgb(x * 4, y * 5, 128));
  std::vector<app::SheetLabel> labels;
  for (int k = 0; k < 6; ++k)
    labels.push_back({static_cast<i16>(k * 15), 10, static_cast<i16>(k * 15 + 14), 30,
                      QString("rètol %1").arg(k)});
  // An odd size, so units fall between pixels.
  auto prepared = [&](app::OverlayPicture& w) {
    w.resize(357, 357);
    w.set_cover(cover);
    w.set_labels(labels);
  };
  std::vector<app::Outline> outlines;
  for (int k = 0; k < 60; ++k) {
    const auto x = static_cast<i16>(k * 7 % 100), y = static_cast<i16>(k * 11 % 100);
    outlines.push_back({x, y, static_cast<i16>(x + 12 + k % 5), static_cast<i16>(y + 9), k == 20});
  }
  app::OverlayPicture sheet;
  prepared(sheet);
  sheet.set_outlines(outlines);
  (void)sheet.grab();
  const std::vector<app::Outline> first = outlines;
  const std::vector<std::pair<const char*, std::function<void()>>> edits = {
      {"move the selected", [&] { outlines[20].x0 += 1, outlines[20].x1 += 1; }},
      {"move back by five", [&] { outlines[20].y0 -= 5, outlines[20].y1 -= 5; }},
      {"select another", [&] { outlines[20].hatched = false, outlines[41].hatched = true; }},
      {"delete", [&] { outlines.erase(outlines.begin() + 33); }},
      {"insert", [&] { outlines.insert(outlines.begin() + 5, app::Outline{100, 100, 119, 119, false}); }},
      {"append at an edge", [&] { outlines.push_back({0, 0, 120, 120, false}); }},
      {"undo to the start", [&] { outlines = first; }},
      {"cover painted in part", [&] {
         sheet.drop_cover();
         for (int y = 10; y < 20; ++y)
           for (int x = 30; x < 41; ++x) cover.setPixel(x, y, qRgb(250, 10, 10));
         sheet.set_cover(cover, QRect(30, 10, 11, 10));
       }},
  };
  for (const auto& [name, edit] : edits) {
    edit();
    sheet.set_outlines(outlines);
    app::OverlayPicture whole;
    prepared(whole);
    whole.set_outlines(outlines);
    EXPECT_EQ(sheet.grab().toImage(), whole.grab().toImage()) << name;
  }
}

// The page is composed at the size it is shown at (a 1000 x 1000 picture is 4 MB), up to
// 1000 pixels; a picture grown well past it is composed again at its new size.
TEST(SheetDisplaySize, ThePageIsComposedAsLargeAsItIsShown) {
  qt();
  app::OverlayPicture editor, tablet;
  const PathResolver paths;
  app::SheetDisplay display{paths};
  display.attach(&editor, &tablet);
  Template t;
  AreaRecord a;
  a.x1 = 59;
  a.y1 = 119;
  a.text = "hola ";
  t.areas.push_back(a);
  auto longest = [&] { return std::max(display.shown().width(), display.shown().height()); };
  editor.resize(300, 300);
  editor.show();
  display.refresh(t);
  ASSERT_FALSE(display.shown().isNull());
  const int at_300 = longest();
  EXPECT_LE(at_300, 300 * editor.devicePixelRatioF() + 1);
  EXPECT_GE(at_300, 300 * editor.devicePixelRatioF() - 1);
  const struct {
    int side;
    bool composed_again;
  } steps[] = {{310, false}, {600, true}, {400, false}, {2400, true}};
  for (const auto& s : steps) {
    const int before = longest();
    editor.resize(s.side, s.side);
    QCoreApplication::processEvents();
    EXPECT_EQ(longest() != before, s.composed_again) << s.side;
  }
  EXPECT_EQ(longest(), 1000) << "past 1000 pixels the page is scaled up";
  EXPECT_EQ(display.shown().convertToFormat(QImage::Format_RGB32),
            app::compose_sheet(paths, t, t.currentPage, display.shown().size()));
}

}  // namespace
}  // namespace padix
