// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "tracker/qt/ordre_calibrar.h"

#include "i18n/messages.h"
#include "tracker/qt/calibracio_window.h"

namespace padix::tracker::qt {

void calibra_marcam(ServeisMarcam& m, platform::Platform& p, bool dispositiu_present,
                    QWidget* owner, const std::function<void(bool)>& main_timers) {
  if (!dispositiu_present) {
    p.dialogs.message_box(missatge(Msg::OptionUnavailable), "Padix", platform::MessageButtons::Ok,
                          platform::MessageIcon::None);
    return;
  }
  main_timers(false);
  m.library.finalitza();
  {
    ServeisCalibracio s{m.calibratge, m.library, m.captura, p.dialogs,
                        p.clock,      p.keys,    p.registry, p.processes, p.paths};
    FinestraCalibracio w(s, m.still_frame, m.carpeta_programa, true, owner);
    w.exec();
  }
  main_timers(true);
}

}  // namespace padix::tracker::qt
