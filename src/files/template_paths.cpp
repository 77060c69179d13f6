// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "files/template_paths.h"

#include <filesystem>
#include <system_error>

#include "common/file_names.h"
#include "common/path_resolver.h"
#include "common/text.h"

namespace padix {

namespace {

bool is_sep(char c) { return c == '\\' || c == '/'; }

std::string without_final_separator(std::string s) {
  while (s.size() > 1 && is_sep(s.back())) s.pop_back();
  return s;
}

// The separator a folder name already uses ("\" for names made on Windows).
char separator_of(const std::string& folder) {
  const bool back = folder.find('\\') != std::string::npos;
  const bool fwd = folder.find('/') != std::string::npos;
  return back && !fwd ? '\\' : '/';
}

// True when `path` starts with `folder` (case and separator kind ignored) followed by a
// separator; `rest` gets what follows it.
bool inside(const std::string& folder, const std::string& path, std::string& rest) {
  const std::string f = without_final_separator(folder);
  if (f.empty() || path.size() <= f.size()) return false;
  const std::string head = path.substr(0, f.size());
  for (std::size_t i = 0; i < f.size(); ++i)
    if (is_sep(f[i]) != is_sep(head[i])) return false;
  std::string a = f, b = head;
  for (char& c : a)
    if (c == '\\') c = '/';
  for (char& c : b)
    if (c == '\\') c = '/';
  if (!equals_ignore_case(a, b)) return false;
  if (f.size() == 1 && is_sep(f[0])) {  // the root folder
    rest = path.substr(1);
    return !rest.empty();
  }
  if (!is_sep(path[f.size()])) return false;
  rest = path.substr(f.size() + 1);
  return true;
}

bool file_exists(const std::string& local) {
  std::error_code ec;
  return std::filesystem::exists(local, ec);
}

std::string rebase_argument(const PathResolver& paths, const std::string& arg, const std::string& old_folder,
                            const std::string& new_folder) {
  return rebasa(paths, arg, old_folder, new_folder);
}

}  // namespace

std::string relativitza(const std::string& folder, const std::string& path) {
  std::string rest;
  return inside(folder, path, rest) ? rest : path;
}

std::string absolutitza(const std::string& folder, const std::string& path) {
  if (is_absolute_name(path)) return path;
  if (folder.empty()) return path;
  const std::string f = without_final_separator(folder);
  if (!path.empty() && is_sep(path[0])) return f + path;
  if (!f.empty() && is_sep(f.back())) return f + path;
  return f + separator_of(f) + path;
}

std::string fitxer_local(const PathResolver& paths, const std::string& folder, const std::string& path) {
  return paths.resolve(absolutitza(folder, path));
}

std::string rebasa(const PathResolver& paths, const std::string& path, const std::string& old_folder,
                   const std::string& new_folder) {
  if (path.empty()) return path;
  const std::string full = absolutitza(old_folder, path);
  const std::string local = paths.resolve(full);
  if (!file_exists(local)) return path;
  const std::string rel = relativitza(new_folder, full);
  if (rel != full) return rel;
  // The folders may be written differently (a drive letter, the name as on disk).
  const std::string local_rel = relativitza(paths.resolve(new_folder), local);
  return local_rel != local ? local_rel : full;
}

std::string nom_de_fitxer(const std::string& path) {
  return upper(file_part(path));
}

namespace {

bool same_text_folder(const std::string& a, const std::string& b) {
  std::string x = without_final_separator(a), y = without_final_separator(b);
  for (char& c : x)
    if (c == '\\') c = '/';
  for (char& c : y)
    if (c == '\\') c = '/';
  return equals_ignore_case(x, y);
}

}  // namespace

bool mateixa_carpeta(const PathResolver& paths, const std::string& a, const std::string& b) {
  if (same_text_folder(a, b)) return true;
  return !a.empty() && !b.empty() && same_text_folder(paths.resolve(a), paths.resolve(b));
}

std::string rebasa_text(const PathResolver& paths, const std::string& text, const std::string& old_folder,
                        const std::string& new_folder) {
  std::string out = text;
  std::size_t pos = 0;
  while ((pos = out.find('|', pos)) != std::string::npos) {
    const std::size_t close = out.find('}', pos);
    if (close == std::string::npos) break;
    const std::string command = upper(trim_right(out.substr(pos + 1, close - pos - 1)));
    const std::size_t space = command.find(' ');
    if (space == std::string::npos) {
      ++pos;
      continue;
    }
    const std::string name = command.substr(0, space);
    const std::string arg = trim(command.substr(space + 1));
    std::string replaced;
    if (name == "CARREGA" || name == "SONA" || name == "EXECUTA" || name == "ENGANXA" ||
        name == "CARGA" || name == "SUENA" || name == "ENGANCHA") {
      const std::string moved = rebase_argument(paths, arg, old_folder, new_folder);
      if (moved != arg) replaced = "|" + name + " " + upper(moved);
    } else if (name == "LLEGEIX" || name == "LEE") {
      const std::size_t f = command.find("/F:");
      if (f != std::string::npos) {
        const std::string file = trim(command.substr(f + 3));
        const std::string moved = rebase_argument(paths, file, old_folder, new_folder);
        if (moved != file) replaced = "|" + command.substr(0, f + 3) + upper(moved);
      }
    }
    if (replaced.empty()) {
      ++pos;
      continue;
    }
    out.replace(pos, close - pos, replaced);
    pos += replaced.size();
  }
  return out;
}

void rebasa_plantilla(const PathResolver& paths, Template& t, const std::string& old_folder) {
  const std::string& nf = t.folder;
  t.coverPicture = rebasa(paths, t.coverPicture, old_folder, nf);
  t.startProgram = rebasa(paths, t.startProgram, old_folder, nf);
  t.startFile = rebasa(paths, t.startFile, old_folder, nf);
  t.docFile = rebasa(paths, t.docFile, old_folder, nf);
  for (AreaRecord& a : t.areas) {
    a.clipFile = rebasa(paths, a.clipFile, old_folder, nf);
    a.auxPath = rebasa(paths, a.auxPath, old_folder, nf);
    a.text = rebasa_text(paths, a.text, old_folder, nf);
    a.look.picture = rebasa(paths, a.look.picture, old_folder, nf);
  }
  for (std::string& p : t.pagePictures) p = rebasa(paths, p, old_folder, nf);
}

}  // namespace padix
