// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "actions/target_window.h"

#include <cstdio>

#include "actions/key_sequence.h"
#include "common/failure.h"
#include "common/text.h"

namespace padix {

namespace {

constexpr std::size_t kTitleChars = 100;
// A desktop that dropped the activation request is asked again this often.
constexpr int kActivationRetryMs = 1000;

// The leading hexadecimal digits of an entry; anything unreadable is a dead handle.
platform::WindowId read_handle(const std::string& entry) {
  std::uint64_t v = 0;
  std::size_t digits = 0;
  for (char c : entry) {
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else break;
    v = v * 16 + static_cast<std::uint64_t>(d);
    if (++digits > 8) return platform::kNoWindow;
  }
  return static_cast<platform::WindowId>(v);
}

std::string title_of(Engine& e, platform::WindowId id) {
  if (id == platform::kNoWindow || id == platform::kNotFound) return {};
  return e.p.keys.window_title(id);
}

}  // namespace

std::string handle_entry(platform::WindowId id) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%X ", static_cast<unsigned>(id));
  return buf;
}

void registra_finestra_llancada(Engine& e, platform::WindowId id) {
  e.state.finestra_destinacio = id;
  e.state.finestres_llancades = handle_entry(id) + e.state.finestres_llancades;
}

std::string win_actiu_titol(Engine& e) {
  RunState& s = e.state;
  for (;;) {
    const std::string title = title_of(e, s.finestra_destinacio);
    if (!title.empty()) return utf8_left(title, kTitleChars);
    if (s.finestres_llancades.empty()) return "|";
    const auto blank = s.finestres_llancades.find(' ');
    const std::size_t cut = blank == std::string::npos ? s.finestres_llancades.size() : blank + 1;
    s.finestra_destinacio = read_handle(s.finestres_llancades.substr(0, cut));
    s.finestres_llancades.erase(0, cut);
  }
}

namespace {

// The window a key run is for: the target itself when the title is its own (titles are cut
// to 100 characters), else the first visible top-level window with that title.
platform::WindowId window_titled(Engine& e, const std::string& title) {
  const platform::WindowId target = e.state.finestra_destinacio;
  const std::string own = title_of(e, target);
  if (!own.empty() && own.starts_with(title)) return target;
  for (const auto& w : e.p.keys.top_level_windows())
    if (w.title == title && w.visible && !w.has_parent) return w.id;
  return platform::kNoWindow;
}

// Activates the window and waits, with events running, until it holds the focus; the request
// is repeated now and then for a desktop that lost it. False when the time ran out.
bool activate_and_confirm(Engine& e, platform::WindowId w) {
  auto& keys = e.p.keys;
  if (keys.has_focus(w)) return true;
  if (!keys.request_activation(w)) return false;
  std::int64_t asked = e.p.clock.now_ms();
  const int generation = e.run_generation;
  const CountedWait counted(e);
  return e.p.clock.wait_until(
      [&] {
        if (e.ending || e.run_generation != generation) return true;
        if (keys.has_focus(w)) return true;
        if (e.p.clock.now_ms() - asked >= kActivationRetryMs) {
          asked = e.p.clock.now_ms();
          if (!keys.request_activation(w)) return false;
        }
        return false;
      },
      e.activation_wait_ms, 100) && !e.ending && e.run_generation == generation;
}

}  // namespace

void lliura_tecles(Engine& e, const std::string& title, const std::string& run) {
  // Everything is parsed before anything is sent, so a bad key name sends nothing.
  const std::vector<KeyRunPiece> pieces = talla_ordres_finestra(run);
  std::vector<std::vector<platform::KeyStroke>> strokes;
  for (const KeyRunPiece& p : pieces)
    strokes.push_back(p.command ? std::vector<platform::KeyStroke>{} : parse_key_sequence(p.keys));
  // Keys go to the target or nowhere: typed into another window (a terminal) they would run
  // as commands there.
  // A desktop that gives no window list (the portal, uinput) can neither find nor activate the
  // target: the keys go to the window that has the focus.
  const bool blind = !e.p.keys.follows_windows();
  const platform::WindowId w = blind ? platform::kNoWindow : window_titled(e, title);
  const int generation = e.run_generation;
  if (!blind && (w == platform::kNoWindow || !activate_and_confirm(e, w))) {
    if (e.ending) return;
    // Run mode was left while it waited: nothing more of this text is typed, and nothing failed.
    if (e.run_generation != generation) {
      e.keys_dropped = true;
      return;
    }
    e.keys_dropped = true;
    throw Failure(fail::invalid_argument, fail::What::window_not_active, title);
  }
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    if (const auto command = pieces[k].command) {
      e.p.keys.window_command(w, *command);
      continue;
    }
    if (!e.p.keys.send_keys(strokes[k]))
      throw Failure(fail::invalid_argument, fail::What::keys_refused, title);
  }
}

}  // namespace padix
