// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "run/speech_start.h"

#include "common/swallowed.h"

namespace padix::run {

void prepara_veu(Engine& e) {
  e.state.veu_activa = false;
  try {
    const auto names = e.p.registry.subkeys("HKEY_LOCAL_MACHINE", "SOFTWARE\\UPC");
    if (!names) return;
    std::string list;
    for (const std::string& n : *names) list += n + "\r";
    if (list != "UPCTTSEngine\r" || !e.p.speech.available()) return;
    e.state.veu_activa = true;
    e.p.speech.get_number_of_speakers();
    e.p.speech.set_language(99);
    e.p.speech.set_speaker(0);
    Template& t = e.tpl();
    t.voiceLanguage = 0;
    t.voiceSpeaker = 0;
    t.voiceSpeed = 100;
  } catch (...) {
    report_swallowed("the speech engine");
    e.state.veu_activa = false;
  }
}

}  // namespace padix::run
