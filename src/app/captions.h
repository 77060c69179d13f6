// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Caption translation over a window as it loads, and a dump of the captions for tests.
#include <QString>
#include <QWidget>

namespace padix::app {

// Translates the window's title and every caption under it: actions (menu entries and menu
// titles), buttons, labels and frames. Captions without an entry stay as they are.
void aplica_idioma(QWidget* window);

// Writes one line per caption, "objectName<TAB>kind<TAB>text", for the tests.
bool dump_captions(QWidget* window, const QString& path);

}  // namespace padix::app
