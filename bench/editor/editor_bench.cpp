// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The editor's frame budget on a large template: the main window over the fake platform on Qt's
// offscreen platform, 30,000 areas on the page shown. Each step includes painting the overlay
// (QWidget::render), so the numbers are what one frame of the editor costs.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <filesystem>
#include <memory>

#include "app/main_window.h"
#include "app/overlay_picture.h"
#include "app/sheet_composer.h"
#include "app/sheet_display.h"
#include "common/path_resolver.h"
#include "files/template_file.h"
#include "platform/fake/fake_platform.h"

namespace {

using namespace padix;

constexpr int kAreas = 30000;

struct Editor {
  platform::fake::FakePlatform fp;
  TemplateModel model{fp.beep};
  Engine engine{fp.platform, model};
  run::Dispositius devices;
  std::string folder;
  std::unique_ptr<app::MainWindow> window;
  app::OverlayPicture* overlay = nullptr;
  QImage frame;

  Editor() {
    char tmpl[] = "/tmp/padix-bench-editor-XXXXXX";
    folder = mkdtemp(tmpl);
    window = std::make_unique<app::MainWindow>(engine, devices, app::Carpetes{folder, folder});
    window->resize(1280, 900);
    window->show();
    window->arrencada({});
    for (int k = 0; k < kAreas; ++k) {
      AreaRecord a;
      a.x0 = static_cast<i16>(k % 110);
      a.y0 = static_cast<i16>((k / 110) % 110);
      a.x1 = static_cast<i16>(a.x0 + 9);
      a.y1 = static_cast<i16>(a.y0 + 9);
      a.text = "àrea " + std::to_string(k);
      model.t.areas.push_back(a);
    }
    model.refresca_pagina();
    overlay = window->findChild<app::OverlayPicture*>("PXArea");
    frame = QImage(overlay->size(), QImage::Format_ARGB32_Premultiplied);
    QApplication::processEvents();
  }
  ~Editor() {
    window.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  void paint() { overlay->render(&frame); }
  void mouse(QEvent::Type type, double x, double y, Qt::MouseButtons held) {
    const QRectF sq = overlay->drawing_square();
    const QPointF p(sq.left() + x * sq.width() / 120.0, sq.top() + y * sq.height() / 120.0);
    QMouseEvent e(type, p, overlay->mapToGlobal(p), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(overlay, &e);
  }
};

Editor& editor() {
  static int argc = 1;
  static char name[] = "bench_editor";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  (void)app;
  static Editor e;
  return e;
}

// Every outline drawn again: what a page change, a load or an undo costs.
void BM_Redraw(benchmark::State& state) {
  Editor& e = editor();
  for (auto _ : state) {
    e.model.redibuixa();
    e.paint();
  }
  state.counters["areas"] = kAreas;
}
BENCHMARK(BM_Redraw)->Unit(benchmark::kMillisecond);

// A click that selects another area: hit test, the area editor's fields, the outlines, a frame.
void BM_SelectionChange(benchmark::State& state) {
  Editor& e = editor();
  e.window->findChild<QAction*>("mn_fletxa")->trigger();
  int k = 0;
  for (auto _ : state) {
    const double x = 5 + (k * 7) % 100, y = 5 + (k * 13) % 100;
    e.mouse(QEvent::MouseButtonPress, x, y, Qt::LeftButton);
    e.mouse(QEvent::MouseButtonRelease, x, y, Qt::NoButton);
    e.paint();
    ++k;
  }
}
BENCHMARK(BM_SelectionChange)->Unit(benchmark::kMillisecond);

// One pointer move of a rubber band: the band moves, the outlines wait, a frame.
void BM_DragStep(benchmark::State& state) {
  Editor& e = editor();
  e.window->findChild<QAction*>("mn_dibuixar")->trigger();
  e.mouse(QEvent::MouseButtonPress, 10, 10, Qt::LeftButton);
  e.paint();
  int k = 0;
  for (auto _ : state) {
    e.mouse(QEvent::MouseMove, 20 + k % 90, 20 + (k * 3) % 90, Qt::LeftButton);
    e.paint();
    ++k;
  }
  // Released on its start point: no area is added.
  e.mouse(QEvent::MouseButtonRelease, 10, 10, Qt::NoButton);
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMillisecond);

}  // namespace


namespace {

// The undo copy the editor takes before a command or when the area text gets the focus: the
// whole template written to the Padix folder.
void BM_UndoCopy(benchmark::State& state) {
  Editor& e = editor();
  padix::FileContext files{e.model, e.fp.platform, e.folder, nullptr};
  for (auto _ : state) padix::copia_seguretat(files, 0);
}
BENCHMARK(BM_UndoCopy)->Unit(benchmark::kMillisecond);

// A move of the selected area by the arrow key on the sheet: the undo step, the fields, the
// outlines and a frame. The goal is one frame (16 ms).
void BM_MoveByArrow(benchmark::State& state) {
  Editor& e = editor();
  e.window->findChild<QAction*>("mn_fletxa")->trigger();
  e.model.selecciona(15000);
  int k = 0;
  for (auto _ : state) {
    QKeyEvent press(QEvent::KeyPress, k++ % 2 ? Qt::Key_Left : Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(e.overlay, &press);
    e.paint();
  }
}
BENCHMARK(BM_MoveByArrow)->Unit(benchmark::kMillisecond);

// Undo then redo of that move: each is one step back or forth with the editor redrawn; the
// time is per command. The goal is one frame (16 ms).
void BM_UndoRedo(benchmark::State& state) {
  Editor& e = editor();
  e.model.selecciona(15000);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(e.overlay, &press);
  QAction* undo = e.window->findChild<QAction*>("mn_undo");
  QAction* redo = e.window->findChild<QAction*>("mn_redo");
  for (auto _ : state) {
    undo->trigger();
    e.paint();
    redo->trigger();
    e.paint();
  }
  state.SetItemsProcessed(state.iterations() * 2);
  state.counters["per_command_ms"] = benchmark::Counter(
      static_cast<double>(state.iterations() * 2), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UndoRedo)->Unit(benchmark::kMillisecond);

// The composed sheet alone after that move: the cells the area left and reached painted again.
void BM_SheetRepaint(benchmark::State& state) {
  Editor& e = editor();
  app::OverlayPicture editor_sheet, tablet_sheet;
  const PathResolver paths;
  app::SheetDisplay display(paths);
  display.attach(&editor_sheet, &tablet_sheet);
  Template t = e.model.t;
  display.refresh(t);
  AreaRecord& moved = t.areas[15000];
  int k = 0;
  for (auto _ : state) {
    const i16 step = k++ % 2 ? -1 : 1;
    moved.x0 = static_cast<i16>(moved.x0 + step), moved.x1 = static_cast<i16>(moved.x1 + step);
    display.refresh(t);
  }
}
BENCHMARK(BM_SheetRepaint)->Unit(benchmark::kMillisecond);

// The whole page composed again, as after a page change or a load: every label of 30,000.
void BM_ComposeWholePage(benchmark::State& state) {
  Editor& e = editor();
  const PathResolver paths;
  for (auto _ : state) {
    const QImage sheet = app::compose_sheet(paths, e.model.t, e.model.t.currentPage, QSize(1000, 1000));
    benchmark::DoNotOptimize(sheet.constBits());
  }
}
BENCHMARK(BM_ComposeWholePage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
