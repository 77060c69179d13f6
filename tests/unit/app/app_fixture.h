#pragma once
// The main window over the fake platform, on Qt's offscreen platform, in a folder of its own.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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

  platform::fake::FakePlatform fp;
  TemplateModel model{fp.beep};
  Engine engine{fp.platform, model};
  run::Dispositius devices;
  std::string folder;
  std::unique_ptr<MainWindow> window;
};


}  // namespace padix::app
