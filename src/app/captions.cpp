// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "app/captions.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QTextStream>
#include <QToolButton>

#include "i18n/messages.h"

namespace padix::app {

namespace {

QString tr_caption(const QString& caption) {
  if (caption.isEmpty()) return caption;
  return QString::fromStdString(tradueix(caption.toStdString()));
}

// Every action reachable from the window: its own, its widgets' and its menus', once each.
QList<QAction*> all_actions(QWidget* window) {
  QList<QAction*> out;
  QSet<QAction*> seen;
  auto add = [&](QAction* a) {
    if (a && !seen.contains(a)) {
      seen.insert(a);
      out << a;
    }
  };
  for (QAction* a : window->findChildren<QAction*>()) add(a);
  for (QWidget* w : window->findChildren<QWidget*>())
    for (QAction* a : w->actions()) add(a);
  for (QMenu* m : window->findChildren<QMenu*>()) add(m->menuAction());
  return out;
}

}  // namespace

void aplica_idioma(QWidget* window) {
  window->setWindowTitle(tr_caption(window->windowTitle()));
  for (QAction* a : all_actions(window)) {
    if (a->isSeparator()) continue;
    a->setText(tr_caption(a->text()));
  }
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
    // Toolbar buttons show their actions' captions, translated with the actions.
    if (auto* tb = qobject_cast<QToolButton*>(b); tb && tb->defaultAction()) continue;
    b->setText(tr_caption(b->text()));
  }
  for (QLabel* l : window->findChildren<QLabel*>()) {
    if (l->textFormat() == Qt::RichText) continue;
    l->setText(tr_caption(l->text()));
  }
  for (QGroupBox* g : window->findChildren<QGroupBox*>()) g->setTitle(tr_caption(g->title()));
}

bool dump_captions(QWidget* window, const QString& path) {
  QFile f(path + ".tmp");
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
  QTextStream out(&f);
  auto line = [&](const QObject* o, const char* kind, const QString& text) {
    QString t = text;
    t.replace('\n', "\\n");
    out << o->objectName() << '\t' << kind << '\t' << t << '\n';
  };
  line(window, "title", window->windowTitle());
  // The size the squares below were laid out for.
  line(window, "size", QString("%1 %2").arg(window->width()).arg(window->height()));
  for (QAction* a : all_actions(window))
    if (!a->isSeparator() && !a->text().isEmpty()) line(a, "action", a->text());
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
    if (!b->text().isEmpty()) line(b, "button", b->text());
  for (QLabel* l : window->findChildren<QLabel*>())
    if (!l->text().isEmpty()) line(l, "label", l->text());
  for (QGroupBox* g : window->findChildren<QGroupBox*>())
    if (!g->title().isEmpty()) line(g, "frame", g->title());
  for (QWidget* w : window->findChildren<QWidget*>()) {
    const QString square = w->property("padix_square").toString();
    if (!square.isEmpty()) line(w, "square", square);
    if (w->property("padix_outlines").isValid()) line(w, "outlines", w->property("padix_outlines").toString());
  }
  out.flush();
  f.close();
  // Renamed into place so a reader never sees half a file.
  QFile::remove(path);
  return f.rename(path);
}

}  // namespace padix::app
