#pragma once
// Everything an area text needs while it runs: the template, the run state, the platform and
// the main window.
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

  Template& tpl() { return model.t; }
};

}  // namespace padix
