// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "actions/programs.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <system_error>

#include "actions/launch_wait.h"
#include "actions/target_window.h"
#include "common/failure.h"
#include "common/file_names.h"
#include "common/path_resolver.h"
#include "common/text.h"
#include "i18n/messages.h"

namespace padix {

namespace {

namespace fs = std::filesystem;

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Position just after the first ".EXE" that ends a word, or npos.
std::size_t end_of_exe(const std::string& s) {
  std::size_t from = 0;
  while (true) {
    const std::size_t at = find_ignore_case(s, ".EXE", from);
    if (at == std::string::npos) return at;
    const std::size_t end = at + 4;
    if (end == s.size() || is_blank(s[end]) || s[end] == '"') return end;
    from = at + 1;
  }
}

bool names_a_path(const std::string& name) {
  return name.find_first_of("\\/") != std::string::npos || is_absolute_name(name);
}

// Windows argument rules: blanks separate outside quotes; 2n backslashes before a quote give n
// and the quote toggles; 2n+1 give n and a literal quote; "" inside quotes is a literal quote.
std::vector<std::string> split_arguments(const std::string& s) {
  std::vector<std::string> out;
  std::size_t i = 0;
  const std::size_t n = s.size();
  while (true) {
    while (i < n && is_blank(s[i])) ++i;
    if (i >= n) break;
    std::string arg;
    bool quoted = false;
    while (i < n) {
      const char c = s[i];
      if (c == '\\') {
        std::size_t slashes = 0;
        while (i < n && s[i] == '\\') {
          ++slashes;
          ++i;
        }
        if (i < n && s[i] == '"') {
          arg.append(slashes / 2, '\\');
          if (slashes % 2 == 1) {
            arg += '"';
            ++i;
          }
        } else {
          arg.append(slashes, '\\');
        }
        continue;
      }
      if (c == '"') {
        if (quoted && i + 1 < n && s[i + 1] == '"') {
          arg += '"';
          i += 2;
          continue;
        }
        quoted = !quoted;
        ++i;
        continue;
      }
      if (!quoted && is_blank(c)) break;
      arg += c;
      ++i;
    }
    out.push_back(std::move(arg));
  }
  return out;
}

bool executable_on_path(const std::string& name, const std::string& path_env) {
  if (name.empty()) return false;
  for (const std::string& dir : split(path_env, ':')) {
    const fs::path candidate = fs::path(dir.empty() ? "." : dir) / name;
    std::error_code ec;
    if (fs::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0) return true;
  }
  return false;
}

// Handles of the windows that count (titled, no parent), before a launch.
std::set<platform::WindowId> snapshot(platform::KeysAndWindows& keys) {
  std::set<platform::WindowId> ids;
  for (const auto& w : keys.top_level_windows())
    if (!w.title.empty() && !w.has_parent) ids.insert(w.id);
  return ids;
}

// Every window is examined: the Windows walk's skipped first child has no X11 counterpart.
platform::WindowId first_new_window(platform::KeysAndWindows& keys,
                                    const std::set<platform::WindowId>& before) {
  for (const auto& w : keys.top_level_windows()) {
    if (w.title.empty() || w.has_parent || !w.visible) continue;
    if (w.id == platform::kNoWindow || w.id == platform::kNotFound) continue;
    if (!before.count(w.id)) return w.id;
  }
  return platform::kNotFound;
}

constexpr int kLaunchWaitMs = 1000;

}  // namespace

namespace {

// The program part of a trimmed command line (see parteix_linia_ordres) and what follows it.
std::pair<std::string, std::string> program_and_rest(const std::string& s) {
  if (!s.empty() && s[0] == '"') {
    const std::size_t close = s.find('"', 1);
    if (close == std::string::npos) return {s.substr(1), std::string()};
    return {s.substr(1, close - 1), s.substr(close + 1)};
  }
  std::size_t word_end = 0;
  while (word_end < s.size() && !is_blank(s[word_end])) ++word_end;
  const std::size_t exe = end_of_exe(s);
  // An unquoted path with blanks in it ends at its ".EXE", as Windows finds it.
  if (exe != std::string::npos && exe > word_end && names_a_path(s.substr(0, word_end)))
    word_end = exe;
  return {s.substr(0, word_end), s.substr(word_end)};
}

// A program's name without its folder and without a final ".EXE", so that "C:\X\GEDIT.EXE",
// "gedit" and "/usr/bin/gedit" all give "gedit" (compared without regard to case).
std::string program_stem(const std::string& program) {
  std::string name = file_part(program);
  if (name.size() > 4 && equals_ignore_case(name.substr(name.size() - 4), ".EXE"))
    name.resize(name.size() - 4);
  return name;
}

}  // namespace

bool mateix_programa(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  return equals_ignore_case(a, b) || equals_ignore_case(program_stem(a), program_stem(b));
}

CommandLine parteix_linia_ordres(const std::string& line) {
  CommandLine out;
  auto [program, rest] = program_and_rest(trim(line));
  out.program = std::move(program);
  out.args = split_arguments(rest);
  return out;
}

std::string programa_del_cataleg(const std::string& cataleg, const std::string& c) {
  const auto [program, rest] = program_and_rest(trim(c));
  if (program.empty()) return c;
  const std::vector<std::string> fields = split(cataleg, '|');
  // "|NAME|path|NAME|path|": fields 1, 3, ... are names, each followed by its path.
  for (std::size_t i = 1; i + 1 < fields.size(); i += 2) {
    const std::string& name = fields[i];
    const std::string& path = fields[i + 1];
    if (name.empty() && path.empty()) continue;
    if (!mateix_programa(program, path) && !mateix_programa(program, name)) continue;
    // A path with blanks is quoted, so that splitting the line again keeps it whole.
    const bool quote = path.find_first_of(" \t") != std::string::npos && path.front() != '"';
    return (quote ? "\"" + path + "\"" : path) + rest;
  }
  return c;
}

CommandLine programa_a_iniciar(const PathResolver& paths, const std::string& command_line,
                               const std::string& path_env,
                               const std::vector<std::string>& extra_args) {
  CommandLine cl = parteix_linia_ordres(command_line);
  if (cl.program.empty()) return cl;
  cl.args.insert(cl.args.end(), extra_args.begin(), extra_args.end());
  // An argument written as a Windows file name (a drive or a backslash) that names an existing
  // file is handed over as this machine's name for it; anything else goes as written.
  for (std::string& arg : cl.args) {
    const bool windows_name =
        (arg.size() >= 2 && arg[1] == ':') || arg.find('\\') != std::string::npos;
    if (!windows_name) continue;
    const std::string local = paths.resolve(arg);
    std::error_code ec;
    if (fs::exists(local, ec)) arg = local;
  }
  if (names_a_path(cl.program)) {
    cl.program = paths.resolve(cl.program);
    return cl;
  }
  if (executable_on_path(cl.program, path_env)) return cl;
  // As on Windows, a program beside the template (the current folder) is found too.
  const std::string here = paths.resolve(cl.program);
  std::error_code ec;
  if (fs::is_regular_file(here, ec) && ::access(here.c_str(), X_OK) == 0) {
    cl.program = (fs::path(paths.working_folder()) / here).string();
    return cl;
  }
  // Templates name Windows programs: "XTERM.EXE" is xterm here.
  std::string stem = cl.program;
  if (stem.size() > 4 && equals_ignore_case(stem.substr(stem.size() - 4), ".EXE"))
    stem.resize(stem.size() - 4);
  const std::string low = lower(stem);
  if (executable_on_path(low, path_env)) cl.program = low;
  return cl;
}

platform::WindowId obre_document(Engine& e, const std::string& file, i16 /*show*/) {
  const auto before = snapshot(e.p.keys);
  std::string f = file;
  const std::string up = upper(f);
  if (up.find(".EXE") == std::string::npos && f.find(':') == std::string::npos &&
      up.find(".COM") == std::string::npos && !is_absolute_name(f))
    f = join_name(e.program_folder, f);
  if (names_a_path(f)) f = e.p.paths.resolve(f);
  e.p.processes.open_document(f);

  // The window stays alive during this second; presses meanwhile wait their turn.
  {
    const CountedWait counted(e);
    e.p.clock.wait_until([&] { return e.ending; }, kLaunchWaitMs);
  }
  const platform::WindowId w = first_new_window(e.p.keys, before);
  return w == platform::kNotFound ? platform::kNoWindow : w;
}

void executa_programa(Engine& e, const std::string& argument) {
  inicia_llancament(e, trim(argument));
}

std::optional<std::string> fitxer_per_veure(const std::string& clip_file) {
  if (clip_file.empty()) return std::nullopt;
  const std::string u = upper(clip_file);
  const std::string ext = u.size() >= 4 ? u.substr(u.size() - 4) : u;
  if (ext == ".PCX" || ext == ".BMP" || ext == ".WRI" || ext == ".TXT") return clip_file;
  return std::nullopt;
}

bool veure_fitxer(platform::Platform& p, const std::string& folder, const std::string& clip_file) {
  if (clip_file.empty()) return true;
  const auto file = fitxer_per_veure(clip_file);
  bool ok = false;
  if (file) {
    const std::string full = is_absolute_name(*file) ? *file
                                                                : join_name(folder, *file);
    const std::string local = p.paths.resolve(full);
    std::error_code ec;
    ok = fs::exists(local, ec) && p.processes.open_document(local);
  }
  if (!ok)
    p.dialogs.message_box(missatge(Msg::PictureNotOpened), "Padix", platform::MessageButtons::Ok,
                          platform::MessageIcon::Error);
  return ok;
}

}  // namespace padix
