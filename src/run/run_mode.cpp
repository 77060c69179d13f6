// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "run/run_mode.h"

#include <filesystem>
#include <system_error>

#include "actions/execute_text.h"
#include "actions/launch_wait.h"
#include "actions/programs.h"
#include "actions/target_window.h"
#include "common/failure.h"
#include "common/path_resolver.h"
#include "common/text.h"

namespace padix::run {

namespace {

bool valid(platform::WindowId id) { return id != platform::kNoWindow && id != platform::kNotFound; }

}  // namespace

RunMode::RunMode(Engine& engine, Poller& poller, Finestra& window)
    : e_(engine), poller_(poller), w_(window) {
  e_.on_window_found = [this](platform::WindowId w, bool at_start) { finestra_trobada(w, at_start); };
}

void RunMode::activar_aplicacio() {
  Template& t = e_.tpl();
  e_.p.paths.set_working_folder(t.folder);
  if (t.modified && demana_desar) demana_desar();
  if (w_.eina() == 1) w_.selecciona_fletxa();
  activacio_demanada = true;
  actiu = true;
  if (en_canvi) en_canvi(true);
  t.currentPage = 1;
  // Hits now go to page 1: show its outlines too.
  e_.model.refresca_pagina();
  if (e_.state.veu_activa) {
    const i16 lang = t.voiceLanguage;
    e_.p.speech.set_speaker(t.voiceSpeaker + 1);
    e_.p.speech.set_language(lang == 0 ? 99 : lang == 1 ? 101 : 0);
    e_.p.speech.set_speed(t.voiceSpeed);
  }
  activacio_finestra();
  w_.actualitza_tauleta_virtual();
}

void RunMode::activacio_finestra() {
  e_.state.memoria.clear();
  if (!activacio_demanada) return;
  activacio_demanada = false;

  const bool onscreen = !e_.state.dispositiu_present || tauleta_sempre;
  // Clicks on the tablet meanwhile wait for the start programs and the start keys.
  struct Hold {
    Poller& p;
    ~Hold() {
      p.clics_retinguts = false;
      p.clics_pendents();
    }
  } hold{poller_};
  poller_.clics_retinguts = true;
  if (onscreen) {
    w_.entra_mode_pantalla();
    poller_.set_timer1(true, 5 * poller_.interval_lectura);
  }
  porta_papers();
  llanca_programes();
  // A target there already (no start program, or one whose window showed at once) is kept
  // clear of too.
  if (onscreen && e_.state.llancaments_pendents.empty() && valid(e_.state.finestra_destinacio))
    w_.programes_llancats(e_.state.finestra_destinacio);
  // The start programs' windows are met as they show (see the window-found hook): the sheet
  // moves out of their way and the newest is restored.
  if (!e_.tpl().startKeys.empty()) executa_text(e_, e_.tpl().startKeys);
  executa_pendents(e_);
}

void RunMode::finestra_trobada(platform::WindowId w, bool at_start) {
  if (!at_start || !actiu || e_.state.dispositiu_present) return;
  w_.programes_llancats(w);
  // "% r" restored the target through its window menu; the window system does it directly.
  if (valid(w)) e_.p.keys.restore_window(w);
}

void RunMode::porta_papers() {
  const Template& t = e_.tpl();
  if (t.startFile.empty()) return;
  e_.p.clipboard.clear();
  if (t.startFileKind == 1) {
    executa_text(e_, "{|ENGANXA " + t.startFile + "}");
    return;
  }
  if (t.startFileKind != 0) return;
  try {
    e_.p.clipboard.set_text(from_cp1252(llegeix_fitxer(fitxer_absolut(e_, t.startFile))));
  } catch (const Failure& x) {
    // A missing start file is reported; run mode still starts.
    mostra_fallada(e_, x);
  }
}

void RunMode::llanca_programes() {
  const Template& t = e_.tpl();
  if (t.startProgram.empty()) return;
  // The short form of a Windows path had no blanks; here the name itself goes as one argument
  // of its own, never parsed again, so blanks and quotes in it cannot split it.
  std::vector<std::string> start_file;
  if (!t.startFile.empty()) start_file.push_back(t.startFile);
  for (const std::string& piece : split(t.startProgram, '|')) {
    const std::string line = trim(piece);
    if (line.empty()) continue;
    try {
      inicia_llancament(e_, line, start_file, true);
    } catch (const Failure& f) {
      mostra_fallada(e_, f, line);
    }
  }
}

void RunMode::finalitzar_aplicacio() {
  const bool was = actiu;
  actiu = false;
  // A text waiting for a window or for the focus gives up.
  if (was) ++e_.run_generation;
  if (was && en_canvi) en_canvi(false);
  if (!e_.state.dispositiu_present || w_.panell_execucio_visible()) {
    w_.surt_mode_pantalla();
    poller_.set_timer1(poller_.timer1.enabled, poller_.interval_lectura);
  }
  e_.model.refresca_pagina();
}

}  // namespace padix::run
