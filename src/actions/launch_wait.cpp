// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "actions/launch_wait.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "actions/programs.h"
#include "actions/target_window.h"
#include "common/failure.h"
#include "common/text.h"
#include "i18n/delivery_texts.h"

namespace padix {

namespace {

constexpr int kRecheckMs = 1000;

bool claimed(const RunState& s, platform::WindowId id) {
  if (s.finestra_destinacio == id) return true;
  return (" " + s.finestres_llancades).find(" " + handle_entry(id)) != std::string::npos;
}

bool counts(const platform::WindowInfo& w) {
  return !w.title.empty() && !w.has_parent && w.visible && w.id != platform::kNoWindow &&
         w.id != platform::kNotFound;
}

void tell(Engine& e, const std::string& text) {
  e.p.dialogs.message_box(text, "Padix", platform::MessageButtons::Ok,
                          platform::MessageIcon::Warning);
}

}  // namespace

void inicia_llancament(Engine& e, const std::string& command_line,
                       const std::vector<std::string>& extra_args, bool at_start) {
  if (e.gate && !e.gate->may_start(command_line, e.clipboard_depth > 0))
    throw Failure(fail::permission_denied, fail::What::program_refused, trim(command_line));
  PendingLaunch l;
  for (const auto& w : e.p.keys.top_level_windows()) l.before.insert(w.id);
  const std::string c = trim(programa_del_cataleg(e.state.cataleg_programes, command_line));
  const char* path_env = std::getenv("PATH");
  const CommandLine cl =
      programa_a_iniciar(e.p.paths, c, path_env ? path_env : "/usr/local/bin:/usr/bin:/bin", extra_args);
  if (cl.program.empty()) throw Failure(fail::file_not_found, fail::What::program_missing, c);
  if (!e.p.processes.start(cl.program, cl.args, platform::ShowState::Normal))
    throw Failure(fail::file_not_found, fail::What::program_missing, cl.program);
  l.pid = e.p.processes.last_started();
  l.program = parteix_linia_ordres(c).program;
  l.match_name = cl.program;
  l.started_ms = e.p.clock.now_ms();
  l.at_start = at_start;
  e.state.llancaments_pendents.push_back(std::move(l));
  if (e.app) e.app->launch_pending();
  resol_llancaments(e);
}

platform::WindowId finestra_del_llancament(Engine& e, const PendingLaunch& l) {
  const int self = static_cast<int>(::getpid());
  std::vector<platform::WindowInfo> fresh;
  for (auto& w : e.p.keys.top_level_windows()) {
    if (!counts(w) || l.before.count(w.id) || claimed(e.state, w.id)) continue;
    if (w.pid != 0 && w.pid == self) continue;  // our own windows never
    fresh.push_back(std::move(w));
  }
  for (const auto& w : fresh) {
    if (w.pid != 0 && l.pid != 0 && e.p.processes.in_launch(w.pid, l.pid)) return w.id;
    if (!w.app_id.empty() && mateix_programa(w.app_id, l.match_name)) return w.id;
  }
  // Without a process to follow, once the launch has ended, or on a desktop that names no
  // process for its windows (Wayland), the first new titled window.
  const bool no_pids = std::all_of(fresh.begin(), fresh.end(),
                                   [](const auto& w) { return w.pid == 0 && !w.app_id.empty(); });
  if (!fresh.empty() && (l.pid == 0 || no_pids || !e.p.processes.launch_running(l.pid)))
    return fresh.front().id;
  return platform::kNotFound;
}

bool resol_llancaments(Engine& e) {
  auto& pending = e.state.llancaments_pendents;
  while (!pending.empty()) {
    const PendingLaunch& l = pending.front();
    const platform::WindowId w = finestra_del_llancament(e, l);
    const bool late = e.p.clock.now_ms() - l.started_ms >= e.state.espera_finestra_ms;
    if (w == platform::kNotFound && !late) break;
    const PendingLaunch done = l;
    pending.pop_front();
    registra_finestra_llancada(e, w);
    if (w == platform::kNotFound)
      tell(e, text_sense_finestra(done.program, (e.state.espera_finestra_ms + 500) / 1000));
    else if (e.on_window_found)
      e.on_window_found(w, done.at_start);
  }
  if (e.app && e.waiting > 0) e.app->waiting_for(pending.empty() ? "" : pending.front().program);
  return !pending.empty();
}

void espera_llancaments(Engine& e) {
  if (!resol_llancaments(e)) return;
  ++e.waiting;
  struct Done {
    Engine& e;
    ~Done() {
      --e.waiting;
      if (e.app && e.waiting == 0) e.app->waiting_for("");
    }
  } done{e};
  if (e.app) e.app->waiting_for(e.state.llancaments_pendents.front().program);
  std::int64_t last = 0;
  for (const auto& l : e.state.llancaments_pendents) last = std::max(last, l.started_ms);
  const auto left = last + e.state.espera_finestra_ms - e.p.clock.now_ms();
  const int generation = e.run_generation;
  auto left_run_mode = [&] { return e.run_generation != generation; };
  // New windows wake the wait; the slow re-check only notices a launch that has ended.
  e.p.clock.wait_until([&] { return e.ending || left_run_mode() || !resol_llancaments(e); },
                       static_cast<int>(std::max<std::int64_t>(left, 0)) + 100, kRecheckMs);
  // Run mode was left meanwhile: the keys that waited are not typed after all.
  if (left_run_mode()) {
    e.keys_dropped = true;
    return;
  }
  // Time is up for whatever still waits: it is said and settled now.
  if (!e.ending) resol_llancaments(e);
}

}  // namespace padix
