#pragma once
// Documents the user asked to see (the manual, PADIX.INI) opened with the desktop's
// application, and a message when none can show them.
#include <QWidget>
#include <functional>
#include <string>

#include "platform/processes.h"

namespace padix::app {

// Opens `path` through the processes service; when no opener starts, or the opener ends with an
// error within a few seconds, `failed` runs on the window's thread. Never blocks.
void obre_per_a_l_usuari(QWidget* owner, platform::Processes& processes, const std::string& path,
                         std::function<void()> failed);

}  // namespace padix::app
