// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "app/accessibility.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include "i18n/messages.h"

namespace padix::app {

namespace {

struct Name {
  const char* object;
  const char* catalan;
};

// Controls whose picture or position is all they show.
constexpr Name kNames[] = {
    {"ScrollX0", "Coordenada X0 de l'àrea"},
    {"scrollx1", "Coordenada X1 de l'àrea"},
    {"ScrollY0", "Coordenada Y0 de l'àrea"},
    {"ScrollY1", "Coordenada Y1 de l'àrea"},
    {"NumX0", "Coordenada X0 de l'àrea"},
    {"NumX1", "Coordenada X1 de l'àrea"},
    {"NumY0", "Coordenada Y0 de l'àrea"},
    {"NumY1", "Coordenada Y1 de l'àrea"},
    {"pAG_ANT", "Pàgina anterior"},
    {"PAG_SEG", "Pàgina següent"},
    {"PrevArea", "Àrea anterior"},
    {"NextArea", "Àrea següent"},
    {"TxText", "Tecles de l'àrea"},
    {"TxApp", "Fitxer que l'àrea porta al porta-retalls"},
    {"ChRepe", "Repetició de lectures"},
    {"Tauvirt", "Tauleta a la pantalla"},
    {"BotoFinalitzar", "Finalitzar Aplicació"},
    {"PXArea", "Làmina: dibuix i selecció de les àrees"},
    {"nompag", "Nom del model de pàgina"},
    {"llistapag", "Models de pàgina desats"},
};

constexpr int kRingWidth = 2;

// The ring itself: drawn over the control's edge, never in the way of the mouse.
class Ring : public QWidget {
 public:
  explicit Ring(QWidget* window) : QWidget(window) {
    setObjectName("MarcFocus");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette().color(QPalette::Active, QPalette::Highlight), kRingWidth));
    p.setBrush(Qt::NoBrush);
    const double h = kRingWidth / 2.0;
    p.drawRoundedRect(QRectF(rect()).adjusted(h, h, -h, -h), 4, 4);
  }
};

}  // namespace

void posa_noms_accessibles(QWidget* window) {
  for (const Name& n : kNames) {
    const QString name = QString::fromStdString(tradueix(n.catalan));
    for (QWidget* w : window->findChildren<QWidget*>(QString::fromLatin1(n.object))) {
      w->setAccessibleName(name);
      if (auto* b = qobject_cast<QToolButton*>(w); b && b->text().isEmpty()) b->setToolTip(name);
    }
  }
}

FocusRing* FocusRing::install(QApplication& app) {
  auto* ring = new FocusRing;
  ring->setParent(&app);
  connect(&app, &QApplication::focusChanged, ring, [ring](QWidget*, QWidget* now) { ring->follow(now); });
  return ring;
}

void FocusRing::follow(QWidget* now) {
  for (QWidget* w : watched_)
    if (w) w->removeEventFilter(this);
  watched_.clear();
  target_ = nullptr;
  // Menus show their own highlight; a window without a focused control needs no ring.
  if (!now || now->isWindow() || qobject_cast<QMenu*>(now) || qobject_cast<QMenuBar*>(now)) {
    if (QWidget* ring = ring_.data()) ring->hide();
    return;
  }
  target_ = now;
  // The control moves with every box it sits in.
  for (QWidget* w = now; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
    w->installEventFilter(this);
    watched_ << w;
  }
  QWidget* top = now->window();
  if (QWidget* old = ring_.data(); old == nullptr || old->parentWidget() != top) {
    delete old;
    ring_ = new Ring(top);
  }
  place();
}

void FocusRing::place() {
  QWidget* ring = ring_.data();
  QWidget* target = target_.data();
  if (ring == nullptr) return;
  if (target == nullptr || !target->isVisible()) {
    ring->hide();
    return;
  }
  QWidget* top = target->window();
  const QRect r(target->mapTo(top, QPoint(0, 0)), target->size());
  ring->setGeometry(r.adjusted(-kRingWidth - 1, -kRingWidth - 1, kRingWidth + 1, kRingWidth + 1));
  ring->raise();
  ring->show();
  ring->update();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
  if (target_ && watched_.contains(qobject_cast<QWidget*>(watched))) {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide:
        place();
        break;
      default:
        break;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace padix::app
