// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Overlay sheets on a real X server: the sheet bitmap written from the file menu read back
// pixel by pixel, the printed sheet as PDF from the menu and from the command line, checked
// with pdfinfo.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPrinter>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/authoring.h"
#include "app/main_window.h"
#include "files/template_file.h"
#include "i18n/messages.h"
#include "platform/fake/fake_platform.h"
#include "x11/support/x11_harness.h"

namespace padix {
namespace {

namespace fs = std::filesystem;

QApplication& qt() {
  static int argc = 1;
  static char name[] = "sheets_x11_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    x11test::session();
    qputenv("QT_QPA_PLATFORM", "xcb");
    return new QApplication(argc, argv);
  }();
  return *app;
}

std::string run(const std::string& command) {
  std::string out;
  if (FILE* p = ::popen(command.c_str(), "r")) {
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    ::pclose(p);
  }
  return out;
}

// pdfinfo's "Pages:" and "Page size:" lines.
std::string pdf_line(const std::string& pdf, const std::string& key) {
  const std::string info = run("pdfinfo '" + pdf + "' 2>&1");
  const auto at = info.find(key);
  if (at == std::string::npos) return "no " + key + " in: " + info;
  const auto end = info.find('\n', at);
  std::string value = info.substr(at + key.size(), end - at - key.size());
  value.erase(0, value.find_first_not_of(' '));
  return value;
}

AreaRecord area(i16 x0, i16 y0, i16 x1, i16 y1, i16 page) {
  AreaRecord a;
  a.x0 = x0, a.y0 = y0, a.x1 = x1, a.y1 = y1, a.page = page;
  return a;
}

class Sheets : public ::testing::Test {
 protected:
  Sheets() {
    qt();
    dir = x11test::temp_dir() + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::create_directories(dir);
    window = std::make_unique<app::MainWindow>(engine, devices, app::Carpetes{dir, dir});
    window->show();
    window->arrencada({});
    model.t.folder = dir;
    model.t.pageCount = 2;
    model.t.areas = {area(0, 0, 59, 119, 1), area(60, 0, 119, 119, 1), area(20, 20, 100, 100, 2)};
    model.refresca_pagina();
    fp.dialogs.boxes.clear();
  }

  platform::fake::FakePlatform fp;
  TemplateModel model{fp.beep};
  Engine engine{fp.platform, model};
  run::Dispositius devices;
  std::string dir;
  std::unique_ptr<app::MainWindow> window;
};

TEST_F(Sheets, SheetBitmapHoldsTheDoubleFrameAndTheTwoOutlinesOfThePage) {
  fp.dialogs.file_answers.push_back(dir + "/full");
  window->findChild<QAction*>("Desarlamima")->trigger();
  EXPECT_TRUE(fp.dialogs.boxes.empty());
  QImage image(QString::fromStdString(dir + "/FULL.BMP"));
  ASSERT_FALSE(image.isNull());
  ASSERT_EQ(image.size(), QSize(1200, 1200));
  // Expected ink: the lines x or y = 0, 10, 1190, 1199 of the frames, and the areas' edges
  // at x = 590 and 600 (units 59 and 60); everything else white.
  auto on_frame = [](int v) { return v == 0 || v == 10 || v == 1190 || v == 1199; };
  auto between = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
  int wrong = 0;
  for (int y = 0; y < 1200; ++y)
    for (int x = 0; x < 1200; ++x) {
      const bool outer = (on_frame(x) && (x == 0 || x == 1199 || between(y, 10, 1190))) ||
                         (on_frame(y) && (y == 0 || y == 1199 || between(x, 10, 1190)));
      const bool areas = ((x == 0 || x == 590 || x == 600 || x == 1190) && between(y, 0, 1190)) ||
                         ((y == 0 || y == 1190) && between(x, 0, 1190));
      const bool ink = outer || areas;
      const bool black = qGray(image.pixel(x, y)) < 128;
      if (black != ink && ++wrong < 5) ADD_FAILURE() << "pixel " << x << "," << y << (black ? " black" : " white");
    }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  fp.dialogs.file_answers.push_back(dir + "/mini.bmp");
  window->findChild<QAction*>("DesarPant")->trigger();
  EXPECT_EQ(QImage(QString::fromStdString(dir + "/MINI.BMP")).size(), QSize(120, 120));
}

TEST_F(Sheets, PrintFromTheMenuWritesOnePdfPagePerTemplatePageOnThePaperChosen) {
  auto* authoring = window->findChild<app::Authoring*>();
  ASSERT_NE(authoring, nullptr);
  const std::string pdf = dir + "/print.pdf";
  authoring->print_dialog = [&](QPrinter& printer, const Template&) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    printer.setPageSize(QPageSize(QPageSize::A3));
    printer.setPrintRange(QPrinter::AllPages);
    return true;
  };
  window->findChild<QAction*>("ImprimirLamina")->trigger();
  EXPECT_EQ(pdf_line(pdf, "Pages:"), "2");
  EXPECT_EQ(pdf_line(pdf, "Page size:"), "842 x 1191 pts (A3)");

  authoring->print_dialog = [&](QPrinter& printer, const Template&) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    printer.setPrintRange(QPrinter::CurrentPage);
    return true;
  };
  window->findChild<QAction*>("ImprimirLamina")->trigger();
  EXPECT_EQ(pdf_line(pdf, "Pages:"), "1");
  EXPECT_EQ(pdf_line(pdf, "Page size:"), "595 x 842 pts (A4)");
  EXPECT_TRUE(fp.dialogs.boxes.empty());
}

TEST_F(Sheets, APrintToPdfThatFailsLeavesTheOldPdfAsItWas) {
  auto* authoring = window->findChild<app::Authoring*>();
  ASSERT_NE(authoring, nullptr);
  const std::string pdf = dir + "/vell.pdf";
  authoring->print_dialog = [&](QPrinter& printer, const Template&) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    printer.setPrintRange(QPrinter::AllPages);
    return true;
  };
  window->findChild<QAction*>("ImprimirLamina")->trigger();
  ASSERT_EQ(pdf_line(pdf, "Pages:"), "2");
  const std::string old = x11test::read_file(pdf);
  // The file the print is written into first cannot be made: the print fails, says so, and the
  // old PDF is untouched.
  fs::create_directories(pdf + ".padix-part/blocked");
  fp.dialogs.boxes.clear();
  window->findChild<QAction*>("ImprimirLamina")->trigger();
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(x11test::read_file(pdf), old);
  fs::remove_all(pdf + ".padix-part");
  // Printed again, the new PDF replaces it and nothing is left beside it.
  model.t.pageCount = 1;
  window->findChild<QAction*>("ImprimirLamina")->trigger();
  EXPECT_EQ(pdf_line(pdf, "Pages:"), "1");
  EXPECT_FALSE(fs::exists(pdf + ".padix-part"));
}

TEST_F(Sheets, PrintPdfCommandLineWritesEveryPageWithoutAWindow) {
  ASSERT_FALSE(escriu_plantilla(model.t, dir + "/Joc.pxw"));
  const std::string padix = std::string(PADIX_BIN_DIR) + "/padix";
  // From another folder, with no display: the template's own folder is used.
  const std::string cmd = "cd / && env -u DISPLAY '" + padix + "' --print-pdf '" + dir +
                          "/a3.pdf' --paper A3 '" + dir + "/JOC.PXW' 2>&1; echo rc=$?";
  const std::string out = run(cmd);
  EXPECT_NE(out.find("rc=0"), std::string::npos) << out;
  EXPECT_EQ(pdf_line(dir + "/a3.pdf", "Pages:"), "2");
  EXPECT_EQ(pdf_line(dir + "/a3.pdf", "Page size:"), "842 x 1191 pts (A3)");

  const std::string bad = run("'" + padix + "' --print-pdf '" + dir + "/x.pdf' '" + dir +
                              "/none.pxw' 2>&1; echo rc=$?");
  EXPECT_NE(bad.find("none.pxw"), std::string::npos) << bad;
  EXPECT_NE(bad.find("rc=1"), std::string::npos) << bad;
  EXPECT_FALSE(fs::exists(dir + "/x.pdf"));
}

// With the tablet's active surface given, the printed sheet has that size, centred, whatever
// the paper: the outlines are measured on the PDF rasterised at 10 pixels per millimetre, across
// the middle of the page (sheet edge, area edges, sheet edge), within 1 mm.
TEST_F(Sheets, PrintedSheetHasTheTabletsSurfaceSizeOnA4AndA3) {
  Template t;
  t.areas = {area(30, 30, 90, 90, 1)};
  ASSERT_FALSE(escriu_plantilla(t, dir + "/Superficie.pxw"));
  const std::string padix = std::string(PADIX_BIN_DIR) + "/padix";
  struct Case {
    const char* paper;
    const char* surface;
    double w, h;  // as printed across and down the page
  } cases[] = {{"A4", "180x120", 180, 120}, {"A4", "150x200", 150, 200}, {"A3", "250x330", 250, 330}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.paper) + " " + c.surface);
    const std::string pdf = dir + "/s.pdf", png = dir + "/s";
    fs::remove(pdf);
    const std::string out = run("env -u DISPLAY '" + padix + "' --print-pdf '" + pdf + "' --paper " +
                                c.paper + " --surface " + c.surface + " '" + dir +
                                "/Superficie.pxw' 2>&1; echo rc=$?");
    ASSERT_NE(out.find("rc=0"), std::string::npos) << out;
    run("pdftoppm -r 254 -gray -png -singlefile '" + pdf + "' '" + png + "'");
    const QImage img(QString::fromStdString(png + ".png"));
    ASSERT_FALSE(img.isNull()) << "pdftoppm wrote no picture";
    // Dark runs along a line: their first pixels, in millimetres.
    auto runs = [&](bool across, int at) {
      std::vector<double> starts;
      const int n = across ? img.width() : img.height();
      bool dark = false;
      for (int k = 0; k < n; ++k) {
        const bool d = qGray(across ? img.pixel(k, at) : img.pixel(at, k)) < 128;
        if (d && !dark) starts.push_back(k / 10.0);
        dark = d;
      }
      return starts;
    };
    const auto x = runs(true, img.height() / 2), y = runs(false, img.width() / 2);
    ASSERT_EQ(x.size(), 4u) << "sheet edge, area, area, sheet edge across";
    ASSERT_EQ(y.size(), 4u) << "and down";
    EXPECT_NEAR(x[3] - x[0], c.w, 1.0);
    EXPECT_NEAR(y[3] - y[0], c.h, 1.0);
    EXPECT_NEAR(x[1] - x[0], c.w * 30 / 120, 1.0);
    EXPECT_NEAR(y[2] - y[0], c.h * 90 / 120, 1.0);
    // Centred on the page.
    EXPECT_NEAR(x[0] + (x[3] - x[0]) / 2, img.width() / 20.0, 1.0);
  }
}

}  // namespace
}  // namespace padix
