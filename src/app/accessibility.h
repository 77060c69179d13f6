// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Keyboard and screen-reader use: names for the controls that show no text of their own, and a
// focus ring drawn around whichever control has the keyboard focus.
#include <QList>
#include <QPointer>
#include <QWidget>

class QApplication;

namespace padix::app {

// Gives the named controls under the window their accessible names (and tooltips where they
// show only a picture) in the current language.
void posa_noms_accessibles(QWidget* window);

// A ring around the focused control, in every window of the program: Fusion draws no focus on
// scroll bars and flat tool buttons, and only a faint one elsewhere. The ring is a child of the
// focused control's window, named "MarcFocus".
class FocusRing : public QObject {
  Q_OBJECT
 public:
  // One per application; it follows QApplication::focusChanged.
  static FocusRing* install(QApplication& app);
  // The control the ring surrounds, or null while it is hidden.
  QWidget* target() const { return target_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FocusRing() = default;
  void follow(QWidget* now);
  void place();

  QPointer<QWidget> ring_;
  QPointer<QWidget> target_;
  QList<QPointer<QWidget>> watched_;
};

}  // namespace padix::app
