// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Everything an area text needs while it runs: the template, the run state, the platform and
// the main window.
#include <deque>
#include <functional>
#include <string>

#include "actions/app_hooks.h"
#include "actions/program_gate.h"
#include "actions/run_state.h"
#include "model/template_model.h"
#include "platform/platform.h"

namespace padix {

// Texts that run texts (a branch, the memory, the clipboard typed by RCW) nest at most this
// deep; deeper is failure 28, so a clipboard holding "{|RCW }" ends instead of hanging.
inline constexpr int kMaxTextNesting = 32;
// Texts one outermost text may run in all, so texts that run themselves twice over
// ("{|RCW }{|RCW }" on the clipboard) end quickly too.
inline constexpr int kMaxTextRuns = 10000;

struct Engine {
  Engine(platform::Platform& services, TemplateModel& tm) : p(services), model(tm) {}

  platform::Platform& p;
  TemplateModel& model;
  RunState state;
  AppHooks* app = nullptr;
  // Asked before any program starts; none lets everything start (tests, tools).
  ProgramGate* gate = nullptr;
  int clipboard_depth = 0;  // > 0 while clipboard text (RCW) runs
  std::string program_folder;  // the user's Padix folder

  int text_depth = 0;  // nesting of executa_text
  int text_runs = 0;   // texts run since the outermost one began
  // Set when the program ends in the middle of a text (TANCAR, a signal): nothing more of any
  // running text is carried out.
  bool ending = false;

  // How long a key run waits for its window to take the focus; a busy desktop can need
  // seconds.
  int activation_wait_ms = 10000;
  // Waits running (a launched window, activation): presses that come meanwhile are kept in
  // order and run after the running one.
  int waiting = 0;
  std::deque<AreaRecord> queued_presses;  // the areas as they were pressed
  // The target refused the focus: the rest of the running text's key runs are dropped.
  bool keys_dropped = false;
  // Counts the times run mode was left: a wait that sees it change gives up, and the text it
  // waited in types nothing more.
  int run_generation = 0;
  // A launched window showed (at_start: a start program of run mode).
  std::function<void(platform::WindowId, bool at_start)> on_window_found;

  Template& tpl() { return model.t; }
};

// Counts a wait in `Engine::waiting` for as long as it lives, so presses meanwhile are queued.
class CountedWait {
 public:
  explicit CountedWait(Engine& e) : n_(e.waiting) { ++n_; }
  ~CountedWait() { --n_; }
  CountedWait(const CountedWait&) = delete;
  CountedWait& operator=(const CountedWait&) = delete;

 private:
  int& n_;
};

}  // namespace padix
