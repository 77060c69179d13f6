// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The program's look: Fusion with a light palette and a small style sheet.
#include <QApplication>

namespace padix::app {

void aplica_estil(QApplication& app);

}  // namespace padix::app
