// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "files/page_model.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/failure.h"
#include "common/file_names.h"
#include "common/path_resolver.h"
#include "common/text.h"
#include "files/file_texts.h"
#include "files/looks_file.h"
#include "files/template_paths.h"
#include "files/pxw_format.h"
#include "i18n/messages.h"
#include "i18n/sheet_texts.h"
#include "platform/file_io.h"

namespace padix {

namespace fs = std::filesystem;

namespace {

// A page holds at most every area of a template; a bigger file is not read.
constexpr std::uintmax_t kMaxModelBytes = 64u << 20;

void show(FileContext& c, const std::string& text) {
  c.p.dialogs.message_box(text, "Padix", platform::MessageButtons::Ok,
                          platform::MessageIcon::Warning);
}

bool is_line_space(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; }

}  // namespace

std::optional<std::string> nom_fitxer_model(std::string_view typed) {
  std::string name = trim(typed);
  if (name.empty()) return std::nullopt;
  for (unsigned char ch : name)
    if (ch < 0x20 || ch == 0x7F || ch == '/' || ch == '\\' || ch == ':') return std::nullopt;
  const std::string_view ext = ".PXP";
  if (!(name.size() >= ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0)) {
    const auto dot = name.find('.');
    if (dot == std::string::npos)
      name += ext;
    else
      name = name.substr(0, dot + 1) + "PXP";
  }
  // A leading dot would make a hidden file, or a name that is only the extension.
  if (name.front() == '.') return std::nullopt;
  return name;
}

std::vector<std::string> llista_models(const std::string& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() < 5 || name.front() == '.') continue;
    if (!equals_ignore_case(name.substr(name.size() - 4), ".pxp")) continue;
    std::error_code kind;
    if (!it->is_regular_file(kind)) continue;
    out.push_back(name);
  }
  std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
    const std::string ua = upper(a), ub = upper(b);
    return ua != ub ? ua < ub : a < b;
  });
  return out;
}

std::optional<std::vector<AreaRecord>> llegeix_model(std::string_view bytes, int* error) {
  std::vector<AreaRecord> areas;
  std::size_t end = bytes.size();
  // Line ends and blanks after the last area are no area.
  while (end > 0 && is_line_space(bytes[end - 1])) --end;
  ItemReader in(bytes.substr(0, end));
  try {
    while (!in.at_end()) {
      if (areas.size() >= 32767) throw Failure(fail::overflow);
      AreaRecord a;
      a.x0 = in.integer();
      a.y0 = in.integer();
      a.x1 = in.integer();
      a.y1 = in.integer();
      a.clipKind = in.integer();
      a.clipFile = in.text();
      a.text = in.text();
      a.repeat = in.integer() != 0;
      a.clamp_corners();
      areas.push_back(std::move(a));
    }
  } catch (const Failure& f) {
    if (error) *error = f.code();
    return std::nullopt;
  }
  return areas;
}

std::optional<std::string> model_a_bytes(const Template& t, i16 page, std::string* problem) {
  ItemWriter w(problem);
  for (int k = 1; k <= t.areaCount() && w.ok(); ++k) {
    const AreaRecord& a = t.area(k);
    if (a.page != page) continue;
    w.integer(a.x0);
    w.integer(a.y0);
    w.integer(a.x1);
    w.integer(a.y1);
    w.integer(a.clipKind);
    w.quoted(a.clipFile, k);
    w.quoted(a.text, k);
    w.integer(a.repeat ? 1 : 0);
  }
  if (!w.ok()) return std::nullopt;
  return w.take();
}

void accepta_model(FileContext& c, Editor& editor, const PeticioModel& r) {
  if (r.nom.empty()) return;
  if (r.us == UsModel::obrir && (r.nom == kPaginaNova || r.nom == tradueix(kPaginaNova))) {
    editor.afegeix_pagina(r.mode_insercio, r.ball);
    return;
  }
  const auto file = nom_fitxer_model(r.nom);
  if (!file) {
    show(c, en_idioma("El nom «", "El nombre «") + r.nom +
                en_idioma("» no serveix per a un model de pàgina: ha de ser un nom de fitxer sense "
                     "carpeta i sense un punt al davant.",
                     "» no sirve para un modelo de página: debe ser un nombre de archivo sin "
                     "carpeta y sin un punto delante."));
    return;
  }
  // The model's name as it is on disk, whatever its case.
  const std::string path = c.p.paths.resolve(join_name(c.padix_folder, *file));

  if (r.us == UsModel::desar) {
    std::string problem;
    const auto bytes = model_a_bytes(c.model.t, c.model.t.currentPage, &problem);
    if (!bytes) {
      show(c, text_no_desat(path, problem));
      return;
    }
    if (const int err = platform::replace_file_contents(path, *bytes); err != 0) {
      show(c, text_no_desat(path, text_errno(err)));
      return;
    }
    // The areas' looks beside the model, their pictures by full name: a model is pasted into
    // templates of any folder.
    Template looks;
    looks.pageCount = 1;
    for (const AreaRecord& a : c.model.t.areas) {
      if (a.page != c.model.t.currentPage) continue;
      AreaRecord m = a;
      m.page = 1;
      if (!m.look.picture.empty()) m.look.picture = absolutitza(c.model.t.folder, m.look.picture);
      looks.areas.push_back(std::move(m));
    }
    if (const int err = escriu_aspecte(looks, path); err != 0)
      show(c, text_no_desat(fitxer_aspecte(path), text_errno(err)));
    return;
  }

  platform::ReadError why{};
  const auto bytes = platform::read_file(path, &why, kMaxModelBytes);
  if (!bytes) {
    const int code = why == platform::ReadError::Missing || why == platform::ReadError::NotAFile
                         ? fail::file_not_found
                     : why == platform::ReadError::TooLarge ? fail::out_of_memory
                                                            : fail::path_access;
    show(c, missatge(Msg::ReadError) + path + " " + std::to_string(code) + " " + descripcio_error(code));
    return;
  }
  int code = 0;
  auto areas = llegeix_model(*bytes, &code);
  if (!areas) {
    show(c, missatge(Msg::ReadError) + path + " " + std::to_string(code) + " " + descripcio_error(code) + ". " +
                en_idioma("La plantilla no ha canviat.", "La plantilla no ha cambiado."));
    return;
  }
  {
    Template looks;
    looks.pageCount = 1;
    looks.areas = *areas;
    if (const auto problem = carrega_aspecte(c.p.paths, looks, path))
      show(c, text_aspecte_danyat(fitxer_aspecte(path), *problem));
    else
      areas = std::move(looks.areas);
  }
  if (r.us == UsModel::obrir)
    editor.insereix_model(r.mode_insercio, *areas);
  else
    editor.enganxa_model(*areas);
}

}  // namespace padix
