#include "app/run_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include "app/icons.h"
#include "app/overlay_picture.h"
#include "app/x11_focus.h"

namespace padix::app {

namespace {
// 1440 twips to the inch, at the screen's logical resolution.
int twips(double t, const QWidget* w) { return static_cast<int>(t * w->logicalDpiX() / 1440.0); }
}  // namespace

bool RunWindow::panell_execucio_visible() { return onscreen_ && w_.run_panel->isVisible(); }

void RunWindow::cursor_espera() { w_.tablet->setCursor(Qt::WaitCursor); }
void RunWindow::cursor_normal() { w_.tablet->unsetCursor(); }

void RunWindow::selecciona_fletxa() {
  // The editor's tool change shows the pressed button and the pointer.
  if (editor_) editor_->tria_eina(kEinaSeleccio);
}

void RunWindow::temporitzadors(const run::Temporitzador& t1, const run::Temporitzador& t3) {
  for (auto [timer, state] : {std::pair{w_.timer1, t1}, std::pair{w_.timer3, t3}}) {
    if (!timer) continue;
    const int ms = state.interval_ms > 0 ? state.interval_ms : 100;
    if (timer->interval() != ms) timer->setInterval(ms);
    if (state.enabled && !timer->isActive()) timer->start();
    if (!state.enabled && timer->isActive()) timer->stop();
  }
}

void RunWindow::estat_tauleta(bool activa, const std::optional<std::string>& etiqueta) {
  w_.tablet_button->setIcon(icona(activa ? Icona::TauletaOn : Icona::TauletaOff));
  if (etiqueta) w_.status->setText(QString::fromStdString(*etiqueta));
}

void RunWindow::minimitza() { w_.window->showMinimized(); }

void RunWindow::titol(const std::string& caption) {
  w_.window->setWindowTitle(QString::fromStdString(caption));
}

void RunWindow::entra_mode_pantalla() {
  if (onscreen_) return;
  onscreen_ = true;
  QMainWindow* win = w_.window;
  editor_geometry_ = win->geometry();
  for (QMenu* m : w_.hidden_menus) m->menuAction()->setVisible(false);
  win->menuBar()->hide();
  w_.toolbar->hide();
  win->statusBar()->hide();
  w_.pages->setCurrentWidget(w_.run_panel);
  // The hidden editor must not hold the window at its own size.
  w_.editor->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  w_.run_panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  // The panel never takes the keyboard, and stays above the application it types into.
  win->setWindowFlag(Qt::WindowDoesNotAcceptFocus, true);
  win->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  const QScreen* where = win->screen() ? win->screen() : QGuiApplication::primaryScreen();
  const QRect area = where->availableGeometry();
  w_.pages->layout()->invalidate();
  win->layout()->activate();
  win->resize(twips(3000, win), twips(3000, win));
  win->move(area.topLeft());
  win->show();
  refuse_focus_hints();
  // The new flags gave the window a new native window. It must be on screen before the start
  // programs are launched, or it would pass for the window a start program opened.
  const auto own = static_cast<platform::WindowId>(win->windowHandle() ? win->windowHandle()->winId() : 0);
  auto listed = [&] {
    for (const platform::WindowInfo& w : keys_.top_level_windows())
      if (w.id == own && w.visible) return true;
    return false;
  };
  QElapsedTimer waited;
  waited.start();
  const bool x11 = QGuiApplication::platformName() == "xcb";
  while (x11 && own && !listed() && waited.elapsed() < 3000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void RunWindow::surt_mode_pantalla() {
  if (!onscreen_) return;
  onscreen_ = false;
  QMainWindow* win = w_.window;
  for (QMenu* m : w_.hidden_menus) m->menuAction()->setVisible(true);
  win->menuBar()->show();
  w_.toolbar->show();
  win->statusBar()->show();
  w_.pages->setCurrentWidget(w_.editor);
  w_.editor->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  w_.run_panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  win->setWindowFlag(Qt::WindowDoesNotAcceptFocus, false);
  win->setWindowFlag(Qt::WindowStaysOnTopHint, false);
  // Back to the editor's size where the run panel was.
  const QSize size = editor_geometry_.isValid() ? editor_geometry_.size()
                                                : QSize(twips(8880, win), twips(6600, win));
  win->resize(size);
  win->show();
}

void RunWindow::refuse_focus_hints() {
  if (QGuiApplication::platformName() != "xcb") return;
  if (QWindow* w = w_.window->windowHandle()) refuse_focus(w->winId());
  // Qt writes the hints again while it maps the window: once more when it has.
  QTimer::singleShot(0, w_.window, [this] {
    if (QWindow* w = w_.window->windowHandle(); w && onscreen_) refuse_focus(w->winId());
  });
}

}  // namespace padix::app
