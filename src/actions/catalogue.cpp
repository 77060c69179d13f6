// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "actions/catalogue.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "actions/programs.h"
#include "common/file_names.h"
#include "common/numbers.h"
#include "common/path_resolver.h"
#include "common/text.h"

namespace padix {

namespace {

namespace fs = std::filesystem;

std::string read(platform::ProfileFiles& profiles, const std::string& file,
                 const std::string& section, const std::string& key) {
  return profiles.read_string(file, section, key, "", kMacrosBuffer);
}

// A count key: its leading number; empty, negative or out of 16 bits gives none.
int count_of(const std::string& text) {
  const auto v = try_i16(leading_number(text));
  return v && *v > 0 ? *v : 0;
}

std::string file_name_of(const std::string& path) { return upper(file_part(path)); }

}  // namespace

std::string fitxer_macros(const PathResolver& paths, const std::string& padix_folder) {
  return paths.resolve(join_name(padix_folder, kMacrosFile));
}

std::string executable_de_classe(platform::Registry& registry, const std::string& class_name) {
  auto default_text = [&](const std::string& key) -> std::string {
    const auto v = registry.read_value("HKEY_LOCAL_MACHINE", key, "");
    if (!v || v->type != platform::RegistryValue::Type::String) return {};
    return v->text;
  };
  const std::string clsid = trim(default_text("SOFTWARE\\Classes\\" + class_name + "\\CLSID"));
  if (clsid.empty()) return {};
  std::string server =
      upper(default_text("SOFTWARE\\Classes\\CLSID\\" + clsid + "\\LocalServer32"));
  // Quotes around the path become blanks, trimmed away, until none is left.
  while (server.find('"') != std::string::npos) {
    for (char& ch : server)
      if (ch == '"') ch = ' ';
    server = trim(server);
  }
  const std::size_t exe = server.find(".EXE");
  return exe == std::string::npos ? server : server.substr(0, exe + 4);
}

ProgramTable llegeix_cataleg(Engine& e, const std::string& ini) {
  ProgramTable table;
  e.state.cataleg_programes.clear();
  platform::ProfileFiles& pf = e.p.profiles;
  if (read(pf, ini, "Inici", "versio") != "MAC1") return table;
  table.n_prog = read(pf, ini, "Inici", "N_Prog");
  const int n = count_of(table.n_prog);
  table.programs.reserve(static_cast<std::size_t>(n));
  std::string cataleg;
  for (int k = 1; k <= n; ++k) {
    const std::string num = std::to_string(k);
    ProgramEntry entry;
    entry.caption = read(pf, ini, "Inici", "PROG" + num);
    entry.section = read(pf, ini, "Inici", "codi" + num);
    const std::string cami = trim(read(pf, ini, "Inici", "cami" + num));
    entry.executable = file_name_of(cami);
    entry.reg_class = file_name_of(read(pf, ini, "Inici", "REG" + num));

    // Where the program is: the registered class's executable; else "cami" as written, for a
    // Linux catalogue names its programs in full ("/usr/bin/gedit"); else, as a Windows
    // catalogue was read, its file name alone in the current folder.
    std::vector<std::string> candidates;
    if (!entry.reg_class.empty())
      candidates.push_back(trim(executable_de_classe(e.p.registry, entry.reg_class)));
    else
      candidates = {cami, entry.executable};
    for (const std::string& path : candidates) {
      if (path.empty()) continue;
      if (entry.looked_for.empty()) entry.looked_for = path;
      const std::string local = e.p.paths.resolve(path);
      std::error_code ec;
      if (!fs::is_regular_file(local, ec)) continue;
      cataleg += "|" + file_name_of(path) + "|" + path;
      entry.found = local;
      break;
    }
    table.programs.push_back(std::move(entry));
  }
  if (!cataleg.empty()) cataleg += "|";
  e.state.cataleg_programes = cataleg;
  return table;
}

MacroTable carrega_macros(platform::ProfileFiles& pf, const std::string& ini,
                          const std::string& section) {
  MacroTable table;
  table.section = section;
  const int m = count_of(read(pf, ini, section, "N_macro"));
  table.macros.reserve(static_cast<std::size_t>(m));
  for (int k = 1; k <= m; ++k) {
    const std::string num = std::to_string(k);
    MacroEntry macro;
    macro.caption = read(pf, ini, section, "titol" + num);
    macro.text = read(pf, ini, section, "tecles" + num);
    macro.sound = read(pf, ini, section, "so" + num);
    macro.icon = read(pf, ini, section, "icona" + num);
    table.macros.push_back(std::move(macro));
  }
  return table;
}

int programa_per_executable(const ProgramTable& table, const std::string& file_name) {
  for (std::size_t i = 0; i < table.programs.size(); ++i)
    if (mateix_programa(table.programs[i].executable, file_name)) return static_cast<int>(i);
  return -1;
}

std::string cami_icona(const PathResolver& paths, const std::string& padix_folder,
                       const std::string& icon) {
  return paths.resolve(join_name(join_name(padix_folder, "icones"), icon));
}

}  // namespace padix
