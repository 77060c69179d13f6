// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "actions/execute_text.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <system_error>

#include "actions/commands/command_interpreter.h"
#include "actions/launch_wait.h"
#include "actions/target_window.h"
#include "common/failure.h"
#include "common/file_names.h"
#include "common/path_resolver.h"
#include "common/text.h"
#include "i18n/failure_texts.h"
#include "platform/file_io.h"

namespace padix {

namespace {

// Shown for anything that is not one of our own failures (out of memory and the like).
constexpr int kInternalFailure = fail::internal_error;
constexpr std::size_t kMaxQueuedPresses = 64;

class DepthGuard {
 public:
  // Runs are counted per outermost text; what a yield runs counts on its own.
  explicit DepthGuard(Engine& e) : depth_(e.text_depth) {
    if (depth_ == 0) e.text_runs = 0;
    if (depth_ >= kMaxTextNesting || ++e.text_runs > kMaxTextRuns) throw RunawayText();
    ++depth_;
  }
  ~DepthGuard() { --depth_; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

 private:
  int& depth_;
};

// Runs one step; a failure is shown and swallowed so the text goes on. A runaway chain of
// texts is passed on to the outermost text unless `all` is set. `piece` is the key run or
// command the step runs: the name shown for a failure that names nothing itself.
template <typename F>
void step(Engine& e, F&& f, bool all = false, std::string_view piece = {}) {
  try {
    f();
  } catch (const RunawayText& x) {
    if (!all) throw;
    mostra_fallada(e, x);
  } catch (const Failure& x) {
    mostra_fallada(e, x, piece);
  } catch (const std::exception&) {
    mostra_fallada(e, kInternalFailure);
  }
}

void set_busy(Engine& e, bool busy) {
  if (e.app) e.app->set_tablet_busy(busy);
}

void put_clip_file(Engine& e, const AreaRecord& a) {
  e.p.clipboard.clear();
  const std::string path = fitxer_absolut(e, a.clipFile);
  if (a.clipKind == 0) {
    e.p.clipboard.set_text(from_cp1252(llegeix_fitxer(path)));
  } else if (a.clipKind == 1) {
    auto picture = e.p.pictures.load(path);
    if (!picture) {
      std::error_code ec;
      if (std::filesystem::exists(path, ec))
        throw Failure(fail::invalid_picture, fail::What::picture_unreadable, path);
      throw Failure(fail::file_not_found, fail::What::file_missing, path);
    }
    e.p.clipboard.set_picture(std::move(picture));
  }
}

}  // namespace

void mostra_fallada(Engine& e, int code) { mostra_fallada(e, Failure(code)); }

void mostra_fallada(Engine& e, const Failure& f, std::string_view piece) {
  const std::string& subject = f.subject();
  e.p.dialogs.message_box(
      text_fallada(f.code(), f.what_failed(), subject.empty() ? piece : std::string_view(subject)),
      "Padix", platform::MessageButtons::Ok, platform::MessageIcon::None);
}

std::string llegeix_fitxer(const std::string& path) {
  platform::ReadError why{};
  auto bytes = platform::read_file(path, &why);
  if (bytes) return std::move(*bytes);
  switch (why) {
    case platform::ReadError::Missing:
      throw Failure(fail::file_not_found, fail::What::file_missing, path);
    case platform::ReadError::TooLarge:
      throw Failure(fail::out_of_memory, fail::What::file_too_large, path);
    default: throw Failure(fail::path_access, fail::What::file_unreadable, path);
  }
}

std::string fitxer_absolut(const Engine& e, const std::string& name) {
  const std::string full =
      is_absolute_name(name) ? name : join_name(e.model.t.folder, name);
  return e.p.paths.resolve(full);
}

namespace {

void run_pieces(Engine& e, const std::string& text) {
  bool set_busy_here = false;
  const int generation = e.run_generation;
  for (const TextPiece& piece : talla_text(text)) {
    if (e.ending) break;
    if (piece.kind == TextPiece::Kind::Command) {
      step(
          e,
          [&] {
            if (piece.text.starts_with("{|SIM"))
              executa_condicional(e, piece.text);
            else
              executa_ordre(e, piece.text);
          },
          false, piece.text + "}");
      continue;
    }
    // Keys meant for a program still starting wait for its window.
    if (!e.state.llancaments_pendents.empty()) step(e, [&] { espera_llancaments(e); });
    if (e.ending) break;
    std::string title;
    bool looked_up = false;
    step(e, [&] {
      title = win_actiu_titol(e);
      looked_up = true;
    });
    if (!looked_up) continue;
    // A desktop without a window list types into the focused window, launched program or not.
    if (title == "|" && e.p.keys.follows_windows()) {
      // Nothing left to type into: the rest of the text is dropped. An hourglass this text put
      // up must not outlive it.
      if (set_busy_here) set_busy(e, false);
      return;
    }
    // The target refused the focus earlier in this text, or run mode was left while it ran:
    // its other keys go nowhere.
    if (e.run_generation != generation) e.keys_dropped = true;
    if (e.keys_dropped) continue;
    if (piece.kind == TextPiece::Kind::Keys) {
      set_busy(e, true);
      set_busy_here = true;
      // What runs here (a press, a tick) is an execution of its own: nothing it does stops
      // this text.
      step(
          e,
          [&] {
            const int runs = e.text_runs;
            e.text_runs = 0;
            try {
              e.p.clock.process_events();
            } catch (...) {
              e.text_runs = runs;
              throw;
            }
            e.text_runs = runs;
          },
          true);
      if (e.ending) break;
    }
    step(e, [&] { lliura_tecles(e, title, piece.text); }, false, piece.text);
  }
  set_busy(e, false);
}

}  // namespace

void executa_text(Engine& e, const std::string& text) {
  if (text.empty() || e.ending) return;
  const bool outermost = e.text_depth == 0;
  const bool dropped_before = e.keys_dropped;
  if (outermost) e.keys_dropped = false;
  struct Restore {
    Engine& e;
    bool outermost, dropped;
    ~Restore() { e.keys_dropped = outermost ? false : (dropped || e.keys_dropped); }
  } restore{e, outermost, dropped_before};
  try {
    DepthGuard depth(e);
    run_pieces(e, text);
  } catch (const RunawayText& x) {
    if (!outermost) throw;
    set_busy(e, false);
    mostra_fallada(e, x);
  }
}

void executa_pendents(Engine& e) {
  // Only the outermost activation runs them, once nothing waits any more.
  if (e.text_depth != 0 || e.waiting != 0) return;
  while (!e.queued_presses.empty() && !e.ending && e.waiting == 0) {
    const AreaRecord a = std::move(e.queued_presses.front());
    e.queued_presses.pop_front();
    if (!a.clipFile.empty()) step(e, [&] { put_clip_file(e, a); });
    if (!a.text.empty()) executa_text(e, a.text);
  }
}

void activa_area(Engine& e) {
  try {
    if (e.ending) return;
    TemplateModel& m = e.model;
    const i16 k = m.area_at(e.state.punt_pendent_x, e.state.punt_pendent_y);
    if (k == 0) return;
    const AreaRecord a = m.t.area(k);
    const bool runs = !e.state.dispositiu_present || k != e.state.darrera_area || a.repeat;
    if (!runs) return;
    e.state.darrera_area = k;
    if (e.waiting > 0) {
      // Its turn comes after the press that waits; a bounded queue, so a stuck wait cannot
      // pile up presses for minutes.
      if (e.queued_presses.size() < kMaxQueuedPresses) e.queued_presses.push_back(a);
      return;
    }
    // A missing or unreadable clip file is reported like a failure; the text still runs.
    if (!a.clipFile.empty()) step(e, [&] { put_clip_file(e, a); });
    if (!a.text.empty()) executa_text(e, a.text);
    executa_pendents(e);
  } catch (const Failure& x) {
    mostra_fallada(e, x);
  } catch (const std::exception&) {
    mostra_fallada(e, kInternalFailure);
  }
}

}  // namespace padix
