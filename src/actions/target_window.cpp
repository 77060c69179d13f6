#include "actions/target_window.h"

#include <cstdio>

#include "actions/key_sequence.h"
#include "common/failure.h"
#include "common/text.h"

namespace padix {

namespace {

constexpr std::size_t kTitleChars = 100;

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

void lliura_tecles(Engine& e, const std::string& title, const std::string& run) {
  bool activated = e.p.keys.activate_by_title(title);
  if (!activated) {
    // Titles are cut to 100 characters, so a longer one never matches exactly: the target
    // window itself is the one meant.
    const platform::WindowId id = e.state.finestra_destinacio;
    const std::string full = title_of(e, id);
    if (full.size() > title.size() && full.starts_with(title)) activated = e.p.keys.focus_window(id);
  }
  // Everything is parsed before anything is sent, so a bad key name sends nothing.
  const std::vector<KeyRunPiece> pieces = talla_ordres_finestra(run);
  std::vector<std::vector<platform::KeyStroke>> strokes;
  for (const KeyRunPiece& p : pieces)
    strokes.push_back(p.command ? std::vector<platform::KeyStroke>{} : parse_key_sequence(p.keys));
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    if (const auto command = pieces[k].command) {
      // Alt+Space acted on the window in front: the target just activated.
      platform::WindowId w = e.p.keys.foreground_window();
      if (w == platform::kNoWindow) w = e.state.finestra_destinacio;
      e.p.keys.window_command(w, *command);
      continue;
    }
    if (!e.p.keys.send_keys(strokes[k]))
      throw Failure(fail::invalid_argument, fail::What::keys_refused, title);
  }
  if (!activated) throw Failure(fail::invalid_argument, fail::What::window_not_active, title);
}

}  // namespace padix
