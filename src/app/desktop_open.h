// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Documents the user asked to see (the manual, PADIX.INI) opened with the desktop's
// application, and a message when none can show them.
#include <QWidget>
#include <functional>
#include <string>

#include "platform/processes.h"

namespace padix::app {

// Opens `path` through the processes service; `failed` runs on the window's thread when no
// opener starts or the opener says it could not show the document (see opening_failed). The
// opener is watched until it ends, however slow it is. Never blocks.
void obre_per_a_l_usuari(QWidget* owner, platform::Processes& processes, const std::string& path,
                         std::function<void()> failed);

// Whether an opener that ended with exit_code after_ms after it started failed to show the
// document. xdg-open's own verdicts (1 bad arguments, 2 no such file, 3 no application) count
// whenever they come, a slow start included; any other non-zero code only in the first
// seconds. Later, in a bare window-manager session, the code is the application's own: xdg-open
// waits for the browser it started, which the user may close in any way.
bool opening_failed(int exit_code, int after_ms);

}  // namespace padix::app
