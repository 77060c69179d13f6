// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "app/run_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QEvent>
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
#include <functional>

#include "app/icons.h"
#include "app/overlay_picture.h"
#include "app/tablet_geometry.h"
#include "app/window_fit.h"
#include "app/x11_focus.h"

namespace padix::app {

namespace {
// 1440 twips to the inch, at the screen's logical resolution.
int twips(double t, const QWidget* w) { return static_cast<int>(t * w->logicalDpiX() / 1440.0); }

// A user's move or resize is kept once the window has stood still this long.
constexpr int kSaveAfterMs = 500;
// An empty area around a press that hit none, in template units.
constexpr double kPointFlash = 3;

// Calls back on every move and resize of the window it watches.
class GeometryWatch : public QObject {
 public:
  GeometryWatch(QObject* parent, std::function<void()> changed) : QObject(parent), changed_(std::move(changed)) {}

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Move || e->type() == QEvent::Resize) changed_();
    return QObject::eventFilter(o, e);
  }

 private:
  std::function<void()> changed_;
};

QString template_key(const Template& t) { return QString::fromStdString(t.fileName); }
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
  // The window's layout keeps the sizes it last asked of the pages until told they changed.
  w_.pages->layout()->invalidate();
  w_.pages->updateGeometry();
  win->layout()->invalidate();
  win->layout()->activate();
  // A size and place the user gave the tablet for this template, else a size the pupil can
  // aim at, in the shape of the cover, at the top-left corner for now.
  const QMargins frame = marc_finestra(win);
  const auto kept = LlocsTauleta(w_.places_file).llegeix(template_key(model_.t));
  remembered_ = kept.has_value();
  if (kept) {
    const QRect outer = dins_pantalla(QRect(kept->topLeft(), kept->size().grownBy(frame)), area);
    win->resize(outer.size().shrunkBy(frame));
    win->move(outer.topLeft());
  } else {
    const QSize chrome = (w_.run_panel->layout()->sizeHint() - w_.tablet->sizeHint())
                             .expandedTo(QSize(0, 0));
    const QSize size = mida_tauleta(area, w_.tablet->cover_aspect(), chrome, frame);
    win->resize(size);
    win->move(lloc_tauleta(area, size.grownBy(frame), std::nullopt));
  }
  keep_on_screen();
  if (!save_timer_) {
    save_timer_ = new QTimer(win);
    save_timer_->setSingleShot(true);
    save_timer_->setInterval(kSaveAfterMs);
    QObject::connect(save_timer_, &QTimer::timeout, win, [this] { desa_lloc(); });
    watcher_ = new GeometryWatch(win, [this] {
      if (onscreen_) save_timer_->start();
    });
  }
  win->installEventFilter(watcher_);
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
  const bool x11 = QGuiApplication::platformName() == "xcb";
  if (!x11 || !own || listed()) return;
  // Waited for in an event loop of its own, looked at every few milliseconds: the window
  // keeps being served and nothing spins.
  QEventLoop loop;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, &loop, [&] {
    if (listed()) loop.quit();
  });
  QTimer::singleShot(3000, &loop, &QEventLoop::quit);
  look.start(20);
  loop.exec();
}

void RunWindow::programes_llancats(platform::WindowId target) {
  if (!onscreen_ || remembered_) return;
  if (target == platform::kNoWindow || target == platform::kNotFound) return;
  const auto r = keys_.outer_rect(target);
  if (!r) return;
  QMainWindow* win = w_.window;
  const QScreen* where = win->screen() ? win->screen() : QGuiApplication::primaryScreen();
  const QRect target_rect(QPoint(r->left, r->top), QPoint(r->right - 1, r->bottom - 1));
  const QSize outer = win->size().grownBy(marc_finestra(win));
  win->move(lloc_tauleta(where->availableGeometry(), outer, target_rect));
  keep_on_screen();
}

// A move asked before the window manager has framed the window may take the client position
// for the frame's, putting the title bar above the screen; once the frame is known the whole
// frame is brought back onto the available area (and that is the place then kept).
void RunWindow::keep_on_screen() {
  QMainWindow* win = w_.window;
  for (int ms : {0, 250, 1000}) {
    QTimer::singleShot(ms, win, [this, win] {
      if (!onscreen_) return;
      const QScreen* where = win->screen() ? win->screen() : QGuiApplication::primaryScreen();
      if (!where) return;
      const QRect a = where->availableGeometry();
      const QRect f = win->frameGeometry();
      QPoint at = f.topLeft();
      at.setX(std::clamp(at.x(), a.left(), std::max(a.left(), a.right() + 1 - f.width())));
      at.setY(std::clamp(at.y(), a.top(), std::max(a.top(), a.bottom() + 1 - f.height())));
      if (at != f.topLeft()) win->move(win->pos() + (at - f.topLeft()));
    });
  }
}

void RunWindow::desa_lloc() {
  if (!onscreen_ || w_.places_file.isEmpty()) return;
  QMainWindow* win = w_.window;
  LlocsTauleta(w_.places_file).desa(template_key(model_.t), QRect(win->frameGeometry().topLeft(), win->size()));
}

void RunWindow::mostra_premsa(double x, double y) {
  const i16 ix = static_cast<i16>(round_half_even(x));
  const i16 iy = static_cast<i16>(round_half_even(y));
  const i16 k = model_.area_at(ix, iy);
  if (k != 0) {
    const AreaRecord& a = model_.t.area(k);
    w_.tablet->flash(QRectF(QPointF(a.x0, a.y0), QPointF(a.x1, a.y1)));
  } else {
    w_.tablet->flash(QRectF(x - kPointFlash, y - kPointFlash, 2 * kPointFlash, 2 * kPointFlash));
  }
}

void RunWindow::surt_mode_pantalla() {
  if (!onscreen_) return;
  desa_lloc();
  if (save_timer_) save_timer_->stop();
  if (watcher_) w_.window->removeEventFilter(watcher_);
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
