// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "files/media_files.h"

#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "common/file_names.h"
#include "common/path_resolver.h"
#include "common/text.h"
#include "files/template_paths.h"

namespace padix {

namespace fs = std::filesystem;

namespace {

std::string tail4(const std::string& name) {
  const std::string u = upper(name);
  return u.size() >= 4 ? u.substr(u.size() - 4) : u;
}

bool in(const std::string& s, std::initializer_list<const char*> list) {
  for (const char* x : list)
    if (s == x) return true;
  return false;
}

void sort_names(std::vector<std::string>& names) {
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string ua = upper(a), ub = upper(b);
    return ua != ub ? ua < ub : a < b;
  });
}

bool executable(const fs::path& p) { return ::access(p.c_str(), X_OK) == 0; }

bool is_dir(const std::string& p) {
  std::error_code ec;
  return !p.empty() && fs::is_directory(p, ec);
}

}  // namespace

const std::vector<int>& tipus_de_fitxer() {
  static const std::vector<int> kinds = {kPictureKind,  kSoundKind,       kTiquetKind,
                                         kAnimationKind, kScreenSaverKind, kAllFilesKind,
                                         kProgramKind};
  return kinds;
}

std::vector<std::string> patrons_del_tipus(int kind) {
  switch (kind) {
    case kPictureKind: return {"*.GIF", "*.JPG", "*.BMP", "*.WMF"};
    case kSoundKind: return {"*.Wav", "*.MID", "*.MP3"};
    case kTiquetKind: return {"*.Tqt"};
    case kAnimationKind: return {"*.Swf", "*.AVI"};
    case kScreenSaverKind: return {"*.scr"};
    case kAllFilesKind: return {"*"};
    default: return {"*.exe"};
  }
}

int tipus_del_fitxer(const std::string& name) {
  const std::string t = tail4(name);
  if (t == ".TQT") return kTiquetKind;
  if (in(t, {".GIF", ".JPG", ".BMP", ".WMF"})) return kPictureKind;
  if (in(t, {".WAV", ".MID", ".MP3"})) return kSoundKind;
  if (in(t, {".SWF", ".AVI"})) return kAnimationKind;
  if (t == ".SCR") return kScreenSaverKind;
  return kAllFilesKind;
}

Vista vista_del_fitxer(const std::string& name) {
  const std::string t = tail4(name);
  if (in(t, {".GIF", ".JPG", ".BMP", ".WMF"})) return Vista::Imatge;
  if (in(t, {".WAV", ".MID", ".MP3"})) return Vista::So;
  return Vista::Cap;
}

bool coincideix(const std::string& file_name, const std::vector<std::string>& patterns) {
  for (const std::string& p : patterns)
    if (::fnmatch(p.c_str(), file_name.c_str(), FNM_CASEFOLD | FNM_PERIOD) == 0) return true;
  return false;
}

std::vector<std::string> llista_fitxers(const std::string& folder, int kind) {
  std::vector<std::string> out;
  const std::vector<std::string> patterns = patrons_del_tipus(kind);
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code e2;
    if (!it->is_regular_file(e2)) continue;
    const std::string name = it->path().filename().string();
    if (coincideix(name, patterns) || (kind == kProgramKind && name[0] != '.' && executable(it->path())))
      out.push_back(name);
  }
  sort_names(out);
  return out;
}

std::vector<std::string> llista_carpetes(const std::string& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code e2;
    const std::string name = it->path().filename().string();
    if (!name.empty() && name[0] != '.' && it->is_directory(e2)) out.push_back(name);
  }
  sort_names(out);
  return out;
}

std::vector<Lloc> llocs(const PathResolver& paths, const std::string& template_folder, const std::string& padix_folder) {
  std::vector<Lloc> out;
  auto add = [&](const std::string& nom, const std::string& cami) {
    if (!is_dir(cami)) return;
    std::error_code ec;
    const std::string canon = fs::weakly_canonical(cami, ec).string();
    for (const Lloc& l : out)
      if (l.cami == canon) return;
    out.push_back({nom, canon.empty() ? cami : canon});
  };
  add("/", "/");
  if (const char* home = std::getenv("HOME")) add(home, home);
  const std::string tf = paths.resolve(template_folder);
  add(tf, tf);
  add(padix_folder, padix_folder);
  return out;
}

std::optional<Desti> ves_a(const PathResolver& paths, const std::string& name, const std::string& base_folder) {
  if (trim(name).empty()) return std::nullopt;
  const std::string local = paths.resolve(absolutitza(base_folder, trim(name)));
  Desti d;
  std::string folder = local;
  std::string file;
  if (!is_dir(local)) {
    folder = folder_part(local);
    if (folder.empty()) folder.push_back('/');
    file = file_part(local);
  }
  if (!is_dir(folder)) return std::nullopt;
  d.carpeta = folder;
  d.tipus = file.empty() ? -1 : tipus_del_fitxer(file);
  if (!file.empty()) {
    const std::string wanted = upper(file);
    for (const std::string& f : llista_fitxers(folder, d.tipus))
      if (upper(f) == wanted) {
        d.fitxer = f;
        break;
      }
  }
  return d;
}

std::string relatiu_a_plantilla(const PathResolver& paths, const std::string& template_folder, const std::string& chosen) {
  const std::string rel = relativitza(template_folder, chosen);
  if (rel != chosen) return rel;
  const std::string local = paths.resolve(template_folder);
  return relativitza(local, chosen);
}

}  // namespace padix
