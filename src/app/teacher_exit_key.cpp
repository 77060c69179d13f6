#include "app/teacher_exit_key.h"

// Qt first: Xlib's macros (Status, Bool) break Qt's headers.
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace padix::app {

namespace {

// Another program holding the same keys answers the grab with BadAccess; that must not end
// Padix (Xlib's default handler would), only leave the keyboard way out unavailable.
bool g_grab_refused = false;
int note_refusal(Display*, XErrorEvent*) {
  g_grab_refused = true;
  return 0;
}

}  // namespace

TeacherExitKey::TeacherExitKey(QObject* parent) : QObject(parent) {
  if (QGuiApplication::platformName() != "xcb") return;
  // A connection of its own: its grab and its events stay apart from Qt's.
  dpy_ = XOpenDisplay(nullptr);
  if (!dpy_) return;
  keycode_ = XKeysymToKeycode(dpy_, XK_F12);
  // Held keys repeat as presses only, so a release means the key was let go.
  XkbSetDetectableAutoRepeat(dpy_, True, nullptr);
  notifier_ = new QSocketNotifier(ConnectionNumber(dpy_), QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { read_events(); });
  hold_timer_ = new QTimer(this);
  hold_timer_->setSingleShot(true);
  connect(hold_timer_, &QTimer::timeout, this, [this] {
    if (down_ && held) held();
    down_ = false;
  });
}

TeacherExitKey::~TeacherExitKey() {
  if (!dpy_) return;
  grab(false);
  XCloseDisplay(dpy_);
}

void TeacherExitKey::grab(bool on) {
  if (!dpy_ || keycode_ == 0 || on == grabbed_) return;
  const Window root = DefaultRootWindow(dpy_);
  XSync(dpy_, False);
  g_grab_refused = false;
  const XErrorHandler previous = XSetErrorHandler(note_refusal);
  // With and without Caps Lock and Num Lock, which would otherwise defeat the grab.
  for (const unsigned extra : {0u, unsigned{LockMask}, unsigned{Mod2Mask}, unsigned{LockMask | Mod2Mask}}) {
    const unsigned mods = ControlMask | ShiftMask | extra;
    if (on)
      XGrabKey(dpy_, static_cast<int>(keycode_), mods, root, False, GrabModeAsync, GrabModeAsync);
    else
      XUngrabKey(dpy_, static_cast<int>(keycode_), mods, root);
  }
  XSync(dpy_, False);
  XSetErrorHandler(previous);
  grabbed_ = on;
}

void TeacherExitKey::set_active(bool on) {
  grab(on);
  if (!on) {
    down_ = false;
    if (hold_timer_) hold_timer_->stop();
  }
}

void TeacherExitKey::read_events() {
  while (dpy_ && XPending(dpy_) > 0) {
    XEvent ev;
    XNextEvent(dpy_, &ev);
    if (ev.type == KeyPress && ev.xkey.keycode == keycode_) {
      if (!down_) {
        down_ = true;
        hold_timer_->start(hold_ms_);
      }
    } else if (ev.type == KeyRelease && ev.xkey.keycode == keycode_) {
      if (down_ && hold_timer_->isActive()) {
        hold_timer_->stop();
        if (released_early) released_early();
      }
      down_ = false;
    }
  }
}

}  // namespace padix::app
