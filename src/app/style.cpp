// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "app/style.h"

#include <QPalette>
#include <QStyleFactory>

#include "app/accessibility.h"

namespace padix::app {

void aplica_estil(QApplication& app) {
  app.setStyle(QStyleFactory::create("Fusion"));
  QPalette p = app.palette();
  p.setColor(QPalette::Window, QColor(0xf4, 0xf5, 0xf7));
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::AlternateBase, QColor(0xee, 0xf0, 0xf3));
  p.setColor(QPalette::Button, QColor(0xfb, 0xfb, 0xfc));
  p.setColor(QPalette::Highlight, QColor(0x1e, 0x88, 0xe5));
  p.setColor(QPalette::HighlightedText, Qt::white);
  p.setColor(QPalette::WindowText, QColor(0x22, 0x2a, 0x33));
  p.setColor(QPalette::Text, QColor(0x22, 0x2a, 0x33));
  p.setColor(QPalette::ButtonText, QColor(0x22, 0x2a, 0x33));
  // The colours above went to every group; what cannot be used must look so.
  const QColor disabled(0x9a, 0xa1, 0xa9);
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
    p.setColor(QPalette::Disabled, role, disabled);
  p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0xd5, 0xda, 0xe0));
  app.setPalette(p);
  static FocusRing* ring = nullptr;
  if (!ring) ring = FocusRing::install(app);
  app.setStyleSheet(R"(
    QToolBar { border: none; padding: 4px 6px; spacing: 4px; background: #eceef2; }
    QToolBar::separator { width: 1px; background: #cfd4db; margin: 4px 6px; }
    QToolButton { padding: 4px; border-radius: 5px; }
    QToolButton:hover { background: #dde3ea; }
    QToolButton:checked { background: #cfe3f8; }
    QLabel[counter="true"] { font-weight: 600; padding: 4px; background: #e8ecf1; border-radius: 5px; }
    QPlainTextEdit, QLineEdit { border: 1px solid #c5ccd4; border-radius: 5px; padding: 4px; }
    QPlainTextEdit:focus, QLineEdit:focus { border-color: #1e88e5; }
    QPushButton[key="true"] { padding: 4px 1px; }
    #EditorArea { background: #ffffff; border: 1px solid #d9dee4; border-radius: 8px; }
    QLabel[axis="true"] { color: #56606b; font-weight: 600; }
    QLabel[coord="true"] { background: #e8ecf1; border-radius: 4px; }
    QStatusBar { background: #eceef2; }
    #PanelExecucio QPushButton { padding: 3px; }
    QDialogButtonBox { dialogbuttonbox-buttons-have-icons: 0; }
  )");
}

}  // namespace padix::app
