// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "run/program_trust.h"

#include <algorithm>
#include <cstdlib>

#include "actions/programs.h"
#include "common/text.h"

namespace padix::run {

bool confirma_programes(platform::ProfileFiles& pf, const std::string& ini) {
  const std::string v = upper(trim(pf.read_string(ini, "Seguretat", "ConfirmaProgrames", "Si", 64)));
  return v != "NO" && v != "0";
}

PermisProgrames::PermisProgrames(Engine& e, TrustStore& store, PreguntaProgrames pregunta)
    : e_(e), store_(store), pregunta_(std::move(pregunta)) {}

void PermisProgrames::plantilla_carregada(const std::string& path, std::string_view bytes) {
  path_ = path;
  bytes_ = std::string(bytes);
  permeses_ara_.clear();
  refusada_ = false;
  permesa_ = store_.de_confianca(path, bytes);
}

void PermisProgrames::plantilla_propia() {
  path_.clear();
  bytes_.clear();
  permeses_ara_.clear();
  refusada_ = false;
  permesa_ = true;
}

void PermisProgrames::desada(const std::string& path, std::string_view bytes) {
  store_.record_own_save(path, bytes);
  plantilla_propia();
  path_ = path;
  bytes_ = std::string(bytes);
}

bool PermisProgrames::mostra(const std::string& name, std::vector<ProgramaPlantilla> items) {
  const char* path_env = std::getenv("PATH");
  for (ProgramaPlantilla& p : items) {
    if (p.document || !p.cami.empty() || p.linia.find("{|") != std::string::npos) continue;
    // The catalogue's path, or a bare name that is really a file beside the template (a script
    // shipped with it): shown with what would start.
    const std::string mapped = trim(programa_del_cataleg(e_.state.cataleg_programes, p.linia));
    if (mapped != p.linia) {
      p.cami = mapped;
      continue;
    }
    const std::string program =
        programa_a_iniciar(e_.p.paths, p.linia, path_env ? path_env : "/usr/local/bin:/usr/bin:/bin").program;
    if (program.find('/') != std::string::npos && program != parteix_linia_ordres(p.linia).program)
      p.cami = program;
  }
  return pregunta_ && pregunta_(name, items);
}

bool PermisProgrames::pregunta(std::vector<ProgramaPlantilla> items) {
  const std::string name = path_.empty() ? e_.tpl().fileName : path_;
  if (!mostra(name, std::move(items))) return false;
  permesa_ = true;
  refusada_ = false;
  // Remembered by content and path; a store that cannot be written keeps it for this run.
  if (!path_.empty()) store_.permet(path_, bytes_);
  return true;
}

bool PermisProgrames::permet_execucio() {
  if (!confirma || permesa_) return true;
  const auto items = programes_de_plantilla(e_.tpl(), e_.state.cataleg_programes);
  if (items.empty()) return true;
  if (pregunta(items)) return true;
  refusada_ = true;
  return false;
}

bool PermisProgrames::may_start(const std::string& line, bool from_clipboard) {
  if (!confirma) return true;
  const std::string l = trim(line);
  // Clipboard text is never the template's own: every start asks.
  if (from_clipboard) return mostra({}, {{l, {}, false}});
  if (permeses_ara_.count(l)) return true;
  auto items = programes_de_plantilla(e_.tpl(), e_.state.cataleg_programes);
  const bool listed = std::any_of(items.begin(), items.end(),
                                  [&](const ProgramaPlantilla& p) { return p.linia == l; });
  if (!permesa_) {
    // Refused once: the rest of this template's starts are refused without asking again.
    if (refusada_) return false;
    if (!listed) items.push_back({l, {}, false});
    if (!pregunta(items)) {
      refusada_ = true;
      return false;
    }
    if (!listed) permeses_ara_.insert(l);
    return true;
  }
  if (listed) return true;
  // A line made while running (from the memory, a choice, the clipboard's value): asked alone.
  if (!mostra(path_.empty() ? e_.tpl().fileName : path_, {{l, {}, false}})) return false;
  permeses_ara_.insert(l);
  return true;
}

}  // namespace padix::run
