// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The main window over the fake platform, on Qt's offscreen platform, in a folder of its own.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/finish_button.h"
#include "app/main_window.h"
#include "i18n/messages.h"
#include "platform/fake/fake_platform.h"

namespace padix::app {

inline QApplication& qt() {
  static int argc = 1;
  static char name[] = "app_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    // A test program may have chosen its own offscreen screens.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  return *app;
}


class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() {
    qt();
    char tmpl[] = "/tmp/padix-app-test-XXXXXX";
    folder = mkdtemp(tmpl);
    set_language(kLanguageCatalan);
  }
  ~MainWindowTest() override {
    window.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    set_language(kLanguageCatalan);
  }
  std::string ini() const { return folder + "/PADIX.INI"; }
  void start(const std::vector<std::string>& args = {}) {
    window = std::make_unique<MainWindow>(engine, devices, Carpetes{folder, folder});
    window->show();
    window->arrencada(args);
  }
  template <class T>
  T* find(const char* name) {
    T* w = window->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  QString caption(const char* action) { return find<QAction>(action)->text(); }

  // One area (0, 0)-(50, 50) with these keys, selected, and the keys box with the focus.
  QPlainTextEdit* area_with_keys_in_focus(const std::string& keys) {
    AreaRecord a;
    a.x1 = 50, a.y1 = 50;
    a.text = keys;
    model.afegeix_area(a);
    model.refresca_pagina();
    auto* text = find<QPlainTextEdit>("TxText");
    window->activateWindow();
    text->setFocus();
    QApplication::processEvents();
    return text;
  }

  // Presses the left button on a widget, keeps it down for `ms` and lets go.
  static void press_for(QWidget* w, int ms) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent down(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &down);
    QElapsedTimer held;
    held.start();
    while (held.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
    // Once more at the end: a timer that fell due while this process waited for the CPU runs
    // before the release, as it would under a hand that held the button that long.
    QApplication::processEvents();
    QMouseEvent up(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(w, &up);
    QApplication::processEvents();
  }
  // "Finalitzar Aplicació" held long enough (the tests shorten the hold).
  void hold_finish_button() {
    auto* fin = find<FinishButton>("BotoFinalitzar");
    fin->set_hold_ms(60);
    press_for(fin, 150);
  }

  platform::fake::FakePlatform fp;
  TemplateModel model{fp.beep};
  Engine engine{fp.platform, model};
  run::Dispositius devices;
  std::string folder;
  std::unique_ptr<MainWindow> window;
};


}  // namespace padix::app
