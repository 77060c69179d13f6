// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The main window as the run logic sees it: the editor's tool, the timers, the tablet button
// and the on-screen tablet mode. It changes the widgets it is given and never calls the main
// window, so the run logic reaches the window only through this narrow face.
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

#include "model/editor.h"
#include "model/template_model.h"
#include "platform/keys_windows.h"
#include "run/window.h"

class QAction;
class QLabel;
class QMainWindow;
class QMenu;
class QStackedWidget;
class QTimer;
class QToolBar;
class QWidget;

namespace padix::app {

class OverlayPicture;

struct RunWindowParts {
  QMainWindow* window = nullptr;
  QStackedWidget* pages = nullptr;
  QWidget* editor = nullptr;
  QWidget* run_panel = nullptr;
  QToolBar* toolbar = nullptr;
  QList<QMenu*> hidden_menus;  // hidden while the on-screen tablet shows
  QTimer* timer1 = nullptr;
  QTimer* timer3 = nullptr;
  QAction* tablet_button = nullptr;
  QLabel* status = nullptr;
  QAction* arrow_tool = nullptr;
  OverlayPicture* overlay = nullptr;  // the editor's picture
  OverlayPicture* tablet = nullptr;   // the on-screen tablet
  QString places_file;                // where the tablet's size and place are kept per template
};

class RunWindow : public run::Finestra {
 public:
  RunWindow(TemplateModel& model, platform::KeysAndWindows& keys) : model_(model), keys_(keys) {}
  void attach(const RunWindowParts& parts) { w_ = parts; }
  // The editor whose tool and drawing step the poller reaches.
  void set_editor(Editor* editor) { editor_ = editor; }

  bool onscreen() const { return onscreen_; }
  void set_tool(int tool) {
    if (editor_) editor_->tria_eina(tool);
  }
  // The window manager must not give the on-screen tablet the focus; Qt rewrites the hints
  // whenever it maps the window.
  void refuse_focus_hints();

  bool panell_execucio_visible() override;
  void cursor_espera() override;
  void cursor_normal() override;
  int eina() override { return editor_ ? editor_->eina() : 0; }
  void selecciona_fletxa() override;
  bool dibuixant() override { return editor_ && editor_->dibuixant(); }
  void dibuixa_area(i16 x, i16 y, int fase) override {
    if (editor_) editor_->dibuixa_area(x, y, fase);
  }
  void temporitzadors(const run::Temporitzador& timer1, const run::Temporitzador& timer3) override;
  void estat_tauleta(bool activa, const std::optional<std::string>& etiqueta) override;
  void entra_mode_pantalla() override;
  void surt_mode_pantalla() override;
  void programes_llancats(platform::WindowId target) override;
  // Keeps the tablet's frame for the template (on-screen run mode only).
  void desa_lloc();
  // A press on the on-screen tablet at a point in template units: the area under it lights up.
  void mostra_premsa(double x, double y);
  void actualitza_tauleta_virtual() override { model_.redibuixa(); }
  void minimitza() override;
  void titol(const std::string& caption) override;

 private:
  void keep_on_screen();
  TemplateModel& model_;
  platform::KeysAndWindows& keys_;
  RunWindowParts w_;
  Editor* editor_ = nullptr;
  bool onscreen_ = false;
  bool remembered_ = false;  // the tablet took a kept size and place
  QRect editor_geometry_;
  QTimer* save_timer_ = nullptr;
  QObject* watcher_ = nullptr;
};

}  // namespace padix::app
