// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The question before a template that is not trusted starts programs: which templates may,
// what each one can start, and what a running text may start right now.
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "actions/engine.h"
#include "actions/program_gate.h"
#include "actions/template_programs.h"
#include "files/trust_store.h"
#include "platform/profile.h"

namespace padix::run {

// The question itself: the template's name (empty for clipboard text) and what it can start.
// True for "Permet".
using PreguntaProgrames =
    std::function<bool(const std::string& plantilla, const std::vector<ProgramaPlantilla>&)>;

// [Seguretat] ConfirmaProgrames of PADIX.INI: false only for "No" (or "0"), so a managed
// machine can turn the question off.
bool confirma_programes(platform::ProfileFiles& pf, const std::string& ini);

class PermisProgrames : public ProgramGate {
 public:
  PermisProgrames(Engine& e, TrustStore& store, PreguntaProgrames pregunta);

  bool confirma = true;

  // A template was read from `path` (a local file name) with these bytes.
  void plantilla_carregada(const std::string& path, std::string_view bytes);
  // A new template, or one this user's editor saved: the user's own work.
  void plantilla_propia();
  // The editor saved the template: remembered as the user's own.
  void desada(const std::string& path, std::string_view bytes);

  // Before run mode: true when the template may start what it names (nothing to start,
  // trusted, or allowed now). False when the user refused.
  bool permet_execucio();
  bool permesa() const { return permesa_; }

  bool may_start(const std::string& line, bool from_clipboard) override;

 private:
  // The question for the whole template; allowed, it is remembered.
  bool pregunta(std::vector<ProgramaPlantilla> items);
  // The question itself, each line shown with what would really start.
  bool mostra(const std::string& name, std::vector<ProgramaPlantilla> items);

  Engine& e_;
  TrustStore& store_;
  PreguntaProgrames pregunta_;
  std::string path_;
  std::string bytes_;
  bool permesa_ = true;
  bool refusada_ = false;
  std::set<std::string> permeses_ara_;  // lines allowed one by one while this template is open
};

}  // namespace padix::run
