// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "actions/commands/command_interpreter.h"

#include <unistd.h>

#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>
#include <random>
#include <system_error>
#include <thread>
#include <vector>

#include "actions/commands/memory.h"
#include "actions/commands/mouse.h"
#include "common/file_names.h"
#include "common/number_locale.h"
#include "actions/commands/reading.h"
#include "common/path_resolver.h"
#include "i18n/delivery_texts.h"
#include "actions/commands/registry_command.h"
#include "actions/execute_text.h"
#include "actions/programs.h"
#include "common/failure.h"
#include "common/numbers.h"
#include "common/text.h"
#include "files/template_paths.h"

namespace padix {

namespace {

namespace fs = std::filesystem;

enum class Command {
  None, Pagina, Reg, Rcw, MMinus, MPlus, Rm, Cm, Tria, Mouse, Carrega, Sona, Espera, Executa,
  Enganxa, Nivell, Tancar, Llegir, Llegeix,
};

struct Row {
  const char* keyword;
  Command command;
};

constexpr Row kTable[] = {
    {"PAGINA", Command::Pagina},   {"REG", Command::Reg},         {"RCW", Command::Rcw},
    {"M-", Command::MMinus},       {"M+", Command::MPlus},        {"RM", Command::Rm},
    {"CM", Command::Cm},           {"TRIA", Command::Tria},       {"ESCOGE", Command::Tria},
    {"MOUSE", Command::Mouse},     {"CARREGA", Command::Carrega}, {"CARGA", Command::Carrega},
    {"SONA", Command::Sona},       {"SUENA", Command::Sona},      {"ESPERA", Command::Espera},
    {"EXECUTA", Command::Executa}, {"ENGANXA", Command::Enganxa}, {"ENGANCHA", Command::Enganxa},
    {"NIVELL", Command::Nivell},   {"TANCAR", Command::Tancar},   {"CERRAR", Command::Tancar},
    {"LLEGIR", Command::Llegir},   {"LEER", Command::Llegir},     {"LLEGEIX", Command::Llegeix},
    {"LEE", Command::Llegeix},
};

Command lookup(const std::string& k) {
  for (const Row& r : kTable)
    if (k == r.keyword) return r.command;
  return Command::None;
}

// Byte length of the UTF-8 character starting at s[i].
std::size_t char_len(std::string_view s, std::size_t i) {
  std::size_t j = i + 1;
  while (j < s.size() && (static_cast<unsigned char>(s[j]) & 0xC0) == 0x80) ++j;
  return j - i;
}

// Byte position where the last character of s starts.
std::size_t last_char_start(std::string_view s) {
  std::size_t i = s.size();
  while (i > 0) {
    --i;
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) break;
  }
  return i;
}

// The last n characters of s.
std::string last_chars(std::string_view s, std::size_t n) {
  std::size_t i = s.size();
  for (std::size_t k = 0; k < n && i > 0; ++k) i = last_char_start(s.substr(0, i));
  return std::string(s.substr(i));
}

std::string clipboard_value(Engine& e) {
  if (auto t = e.p.clipboard.text()) return *t;
  return "RCW";
}

bool is_file(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

void carrega(Engine& e, const std::string& argument) {
  // A relative name is found in the template's folder; a full one (save-as into another folder
  // writes them) is taken as it stands.
  const std::string full = fitxer_local(e.p.paths, e.tpl().folder, argument);
  if (argument.empty() || !is_file(full))
    throw Failure(fail::file_not_found, fail::What::file_missing, argument.empty() ? "" : full);
  const std::string folder = folder_part(full);
  e.tpl().folder = folder;
  e.p.paths.set_working_folder(folder);
  if (e.app != nullptr) e.app->load_template(upper(full));
}

// The text goes on once the sound has played to its end; it plays beside the window, which
// lives meanwhile (paints, the teacher's keys), and presses that come wait their turn.
bool play_to_the_end(Engine& e, const std::string& path) {
  std::atomic<bool> done{false};
  bool played = false;
  std::thread player([&] {
    played = e.p.sound.play_wave(path);
    done = true;
  });
  {
    const CountedWait counted(e);
    e.p.clock.wait_until([&] { return done.load(); }, std::numeric_limits<int>::max(), 20);
  }
  player.join();
  return played;
}

void sona(Engine& e, const std::string& argument) {
  const std::string name = nom_absolut(e, trim(argument));
  const std::string ending = last_chars(name, 4);
  if (ending == ".WAV") {
    e.state.midi_actual.clear();
    // A sound that cannot play says so (without a box in run mode); the keys after it still run.
    const std::string path = e.p.paths.resolve(name);
    std::error_code ec;
    std::optional<SoundProblem> problem;
    if (!fs::exists(path, ec))
      problem = SoundProblem::missing;
    else if (!fs::is_regular_file(path, ec) || ::access(path.c_str(), R_OK) != 0)
      problem = SoundProblem::unreadable;
    else if (!play_to_the_end(e, path))
      problem = SoundProblem::no_output;
    if (problem)
      e.p.dialogs.message_box(text_so_fallit(path, *problem), "Padix", platform::MessageButtons::Ok,
                              platform::MessageIcon::Warning);
  } else if (ending == ".MID") {
    e.state.midi_actual = name;
  }
}

void espera(Engine& e, const std::string& argument) {
  double n = leading_number(argument);
  // A count, so 16-bit like every count: a huge one would block the program for good.
  if (n > 32767.0) throw Failure(fail::overflow);
  // A long wait lets the window's events run now and then; presses that come meanwhile wait
  // their turn, so the area's order holds.
  constexpr int kRoundsPerYield = 32;
  const CountedWait counted(e);
  int round = 0;
  do {
    if (!e.p.keys.send_keys({})) throw Failure(fail::invalid_argument);
    if (++round % kRoundsPerYield == 0) {
      e.p.clock.process_events();
      if (e.ending) return;
    }
    n -= 1;
  } while (n >= 1);
}

void enganxa(Engine& e, const std::string& argument) {
  const std::string name = nom_absolut(e, trim(argument));
  e.p.clipboard.clear();
  const std::string kind = upper(last_chars(name, 3));
  if (kind == "WMF" || kind == "BMP" || kind == "GIF" || kind == "JPG") {
    const std::string path = e.p.paths.resolve(name);
    if (!is_file(path)) throw Failure(fail::file_not_found, fail::What::file_missing, path);
    auto picture = e.p.pictures.load(path);
    if (!picture) throw Failure(fail::invalid_picture, fail::What::picture_unreadable, path);
    e.p.clipboard.set_picture(std::move(picture));
  } else if (kind == "TXT") {
    e.p.clipboard.set_text(from_cp1252(llegeix_fitxer(e.p.paths.resolve(name))));
  }
  // The paste request to the target has no X11 counterpart: the template's own "^v" pastes.
}

std::uint64_t seed_bits(double seconds) { return std::bit_cast<std::uint64_t>(seconds); }

}  // namespace

std::vector<std::string> paraules_ordre() {
  std::vector<std::string> out;
  for (const Row& r : kTable) out.emplace_back(r.keyword);
  return out;
}

std::string nom_absolut(const Engine& e, const std::string& name) {
  if (is_absolute_name(name)) return name;
  return join_name(e.model.t.folder, name);
}

std::string valor_f(Engine& e, const std::string& x) {
  const std::size_t l = x.rfind('{');
  if (l == std::string::npos) throw Failure(fail::invalid_argument);
  const std::size_t b = x.find('|', l);
  const std::size_t c = x.find('}', l);
  if (b == std::string::npos || c == std::string::npos || c < b)
    throw Failure(fail::invalid_argument);
  const std::string inner = x.substr(b + 1, c - b - 1);
  std::string name = inner;
  std::string argument;
  if (const auto s = inner.find(' '); s != std::string::npos) {
    name = upper(inner.substr(0, s));
    argument = trim(inner.substr(s + 1));
  }
  std::string value;
  if (name == "RCW")
    value = clipboard_value(e);
  else if (name == "RM")
    value = e.state.memoria;
  else if (name == "TRIA")
    value = tria(e, argument);
  else
    value = name;
  return x.substr(0, l) + value + x.substr(c + 1);
}

std::string substitueix_valors(Engine& e, std::string a) {
  int rounds = 0;
  while (a.find_first_of("{|") != std::string::npos) {
    // Only a text that still needs another round is held to the bounds: a long clipboard text
    // that is plain text is fine.
    if (++rounds > kMaxSubstitutionRounds || a.size() > kMaxSubstitutedLength)
      throw Failure(fail::nesting_too_deep);
    a = valor_f(e, a);
  }
  return a;
}

std::string tria(Engine& e, std::string_view list) {
  const std::uint64_t seed = seed_bits(e.p.clock.seconds_since_midnight());
  std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
  std::mt19937_64 gen(seq);
  // Uniform in [0, 1): 53 random bits, never 1 itself.
  const double r = static_cast<double>(gen() >> 11) * 0x1.0p-53;

  const std::size_t hash = list.find('#');
  if (list.empty() || hash == std::string_view::npos) throw Failure(fail::invalid_argument);
  const std::size_t first = char_len(list, 0);
  if (hash < first) throw Failure(fail::invalid_argument);
  const std::string f = trim(list.substr(first, hash - first));

  const std::size_t last = last_char_start(list);
  const std::string_view inner =
      last > first ? list.substr(first, last - first) : std::string_view();
  auto pick = [&]() {
    std::vector<std::string> choices = split(inner, '#');
    if (choices.empty()) choices.emplace_back();
    const auto n = static_cast<double>(choices.size());
    auto index = static_cast<std::size_t>(std::floor(r * n));
    if (index >= choices.size()) index = choices.size() - 1;
    return choices[index];
  };

  const NumberLocale& loc = number_locale();
  if (!loc.counts_as_number(f)) return pick();
  if (list.find('#', hash + 1) != std::string_view::npos)
    return format_integer(to_i16(loc.value(pick())));
  const std::string hi_text =
      last > hash ? std::string(list.substr(hash + 1, last - hash - 1)) : std::string();
  const i16 lo = to_i16(loc.value(f));
  const i16 hi = to_i16(loc.value(hi_text));
  const double step = std::floor(static_cast<double>(hi - lo) * r);
  return format_integer(static_cast<long long>(lo) + static_cast<long long>(step));
}

void executa_ordre(Engine& e, const std::string& command_text) {
  const std::string c = trim_right(command_text.size() >= 2 ? command_text.substr(2) : "");
  std::string keyword = c;
  std::string raw_argument;
  bool has_argument = false;
  if (const auto s = c.find(' '); s != std::string::npos) {
    raw_argument = trim(c.substr(s));
    keyword = c.substr(0, s);
    has_argument = true;
  }
  // An unknown keyword (a "{|Sim" written in mixed case among them) does nothing at all, so
  // its argument is not evaluated either.
  const Command command = lookup(upper(keyword));
  if (command == Command::None) return;
  const std::string a = has_argument ? substitueix_valors(e, raw_argument) : std::string();

  switch (command) {
    case Command::None:
      return;
    case Command::Pagina:
      if (!is_plain_number(a)) throw Failure(fail::type_mismatch);
      e.tpl().currentPage = to_i16(leading_number(a));
      // The on-screen tablet and the editor show the page that presses now go to.
      e.model.refresca_pagina();
      return;
    case Command::Reg:
      ordre_reg(e, a);
      return;
    case Command::Rcw: {
      // What clipboard text starts is asked for each time, whoever made the template.
      struct ClipboardRun {
        int& depth;
        ~ClipboardRun() { --depth; }
      } run{++e.clipboard_depth};
      executa_text(e, clipboard_value(e));
      return;
    }
    case Command::MMinus:
      memoria_resta(e, a);
      return;
    case Command::MPlus:
      memoria_suma(e, a);
      return;
    case Command::Rm:
      memoria_recupera(e);
      return;
    case Command::Cm:
      memoria_esborra(e);
      return;
    case Command::Tria:
      executa_text(e, tria(e, a));
      return;
    case Command::Mouse:
      ordre_mouse(e, a);
      return;
    case Command::Carrega:
      carrega(e, a);
      return;
    case Command::Sona:
      sona(e, a);
      return;
    case Command::Espera:
      espera(e, a);
      return;
    case Command::Executa:
      executa_programa(e, a);
      return;
    case Command::Enganxa:
      enganxa(e, a);
      return;
    case Command::Nivell:
      return;
    case Command::Tancar:
      if (e.app != nullptr) e.app->close_program();
      return;
    case Command::Llegir:
      ordre_llegir(e, a);
      return;
    case Command::Llegeix:
      ordre_llegeix(e, a);
      return;
  }
}

}  // namespace padix
