// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "files/template_file.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

#include "common/failure.h"
#include "common/file_names.h"
#include "common/path_resolver.h"
#include "common/text.h"
#include "files/file_texts.h"
#include "files/own_saves.h"
#include "files/looks_file.h"
#include "files/pxd_import.h"
#include "files/pxw_format.h"
#include "files/template_paths.h"
#include "i18n/filters.h"
#include "i18n/messages.h"
#include "i18n/save_texts.h"
#include "i18n/sheet_texts.h"
#include "platform/file_io.h"

namespace padix {

namespace fs = std::filesystem;
using platform::MessageButtons;
using platform::MessageIcon;

namespace {

constexpr const char* kTitle = "Padix";

void show(FileContext& c, const std::string& text, MessageIcon icon) {
  c.p.dialogs.message_box(text, kTitle, MessageButtons::Ok, icon);
}

void read_error(FileContext& c, const std::string& path, int code) {
  show(c, missatge(Msg::ReadError) + path + " " + std::to_string(code) + " " + descripcio_error(code),
       MessageIcon::Error);
}

void set_title(FileContext& c) {
  // The file's name as it is on disk once it is known; a name from a command line or an old
  // template may be written in another case.
  const std::string& name = c.disk ? c.disk->path : c.model.t.fileName;
  if (c.window) c.window->set_window_title(titol_finestra(name));
}

// Far beyond any template (32 767 areas of long texts); a bigger file is not read into memory.
constexpr std::uintmax_t kMaxTemplateBytes = 256u << 20;

// The file's bytes; the failure code when it cannot be read.
std::optional<std::string> read_file(const std::string& local, int& code) {
  platform::ReadError why{};
  auto bytes = platform::read_file(local, &why, kMaxTemplateBytes);
  if (!bytes) {
    code = why == platform::ReadError::Missing || why == platform::ReadError::NotAFile
               ? fail::file_not_found
           : why == platform::ReadError::TooLarge ? fail::out_of_memory
                                                  : fail::path_access;
  }
  return bytes;
}

bool ends_with_ignore_case(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && equals_ignore_case(s.substr(s.size() - tail.size()), tail);
}

void change_current_folder(const PathResolver& paths, const std::string& folder) {
  paths.set_working_folder(folder);
}

// The cover picture of the loaded template into the overlay; version 1 reports a missing
// picture as a read error, the others with message 15.
void load_cover(FileContext& c, const std::string& names_folder, bool missing_is_read_error) {
  Template& t = c.model.t;
  std::shared_ptr<const platform::Picture> picture;
  if (!t.coverPicture.empty()) {
    const std::string local = fitxer_local(c.p.paths, names_folder, t.coverPicture);
    std::error_code ec;
    if (!fs::exists(local, ec)) {
      if (missing_is_read_error)
        read_error(c, t.coverPicture, fail::file_not_found);
      else
        show(c, missatge(Msg::FileNotFound) + t.coverPicture, MessageIcon::Warning);
    } else {
      picture = c.p.pictures.load(local);
      if (!picture) read_error(c, t.coverPicture, fail::invalid_picture);
    }
  }
  if (c.window) c.window->set_cover(picture);
}

std::string error_text(int err) { return text_errno(err); }

// The looks beside the file just read; a damaged companion is said so and left out.
void load_looks(FileContext& c, const std::string& local) {
  if (const auto why = carrega_aspecte(c.p.paths, c.model.t, local))
    show(c, text_aspecte_danyat(fitxer_aspecte(local), *why), MessageIcon::Warning);
}

}  // namespace

std::string titol_finestra(const std::string& file_name) {
  // The untitled marker stays Catalan in the model; only its caption follows the language.
  return "Padix - " + (file_name == kUntitled ? tradueix(kUntitled) : file_part(file_name));
}

std::optional<std::string> escriu_plantilla(const Template& t, const std::string& local_path) {
  std::string problem;
  const auto bytes = plantilla_a_bytes(t, &problem);
  if (!bytes) return problem;
  const int err = platform::replace_file_contents(local_path, *bytes);
  if (err != 0) return error_text(err);
  plantilla_desada(local_path, *bytes);
  if (const int looks_err = escriu_aspecte(t, local_path); looks_err != 0)
    return fitxer_aspecte(local_path) + ": " + error_text(looks_err);
  return std::nullopt;
}

namespace {
bool read_template(FileContext& c, const std::string& path, const std::string* names_folder,
                   std::optional<DiskStamp>& stamp);
}  // namespace

bool FitxerLlegeix(FileContext& c, const std::string& path, const std::string* names_folder) {
  std::optional<DiskStamp> stamp;
  const bool ok = read_template(c, path, names_folder, stamp);
  // The undo reload reads a copy: the template's own file stays the one noted.
  if (!names_folder) {
    c.disk = ok ? stamp : std::nullopt;
    if (c.history) c.history->reset(c.model.t);
    if (ok) set_title(c);
  }
  return ok;
}

namespace {

bool read_template(FileContext& c, const std::string& path, const std::string* names_folder,
                   std::optional<DiskStamp>& stamp) {
  if (path.empty()) return false;
  Template& t = c.model.t;
  const std::string full = absolutitza(t.folder, path);
  const std::string local = c.p.paths.resolve(full);
  // The template's folder as it is on disk; relative names inside it are found there.
  t.folder = c.p.paths.resolve(folder_part(full));
  const std::string base = names_folder ? *names_folder : t.folder;
  change_current_folder(c.p.paths, base);

  c.model.nova_plantilla();

  const bool pxw = ends_with_ignore_case(path, ".PXW");
  const bool pxd = ends_with_ignore_case(path, ".PXD");
  if (!pxw && !pxd) {
    show(c, text_no_es_plantilla(path, false), MessageIcon::Error);
    return false;
  }
  int code = 0;
  const auto bytes = read_file(local, code);
  if (!bytes) {
    // Nothing was read: the file's name is not taken, so a save cannot replace it by
    // an empty template.
    read_error(c, path, code);
    if (c.window) c.window->set_cover(nullptr);
    c.model.redibuixa();
    set_title(c);
    return false;
  }

  // Only a template file in this layout is saved back in place.
  if (pxw) stamp = stamp_of(local, *bytes);
  if (pxw) {
    const ReadOutcome r = llegeix_pxw(c.model, *bytes);
    if (r.status == ReadOutcome::Status::too_new) {
      show(c, missatge(Msg::FileTooNew), MessageIcon::Warning);
      return false;
    }
    if (r.status == ReadOutcome::Status::not_template) {
      // Plain text or another program's file: nothing is taken from it, not even its name.
      show(c, text_no_es_plantilla(path, true), MessageIcon::Error);
      if (c.window) c.window->set_cover(nullptr);
      c.model.redibuixa();
      set_title(c);
      return false;
    }
    if (r.status == ReadOutcome::Status::failed) read_error(c, path, r.error);
    if (r.version == 1) {
      // The areas were appended: the template stays modified, so closing offers to save it
      // in the current layout.
      load_looks(c, local);
      load_cover(c, base, true);
      c.model.refresca_pagina();
      if (c.window) c.window->set_sound_check(t.so_actiu);
      t.fileName = path;
      set_title(c);
      return true;
    }
  } else {
    const ReadOutcome r = importa_pxd(c.model, *bytes);
    if (r.status == ReadOutcome::Status::bad_pages) {
      c.model.nova_plantilla();
      show(c, text_pagines_dos(r.value), MessageIcon::Warning);
      if (c.window) c.window->set_cover(nullptr);
      c.model.redibuixa();
      set_title(c);
      return false;
    }
    if (r.status == ReadOutcome::Status::failed) read_error(c, path, r.error);
  }

  load_looks(c, local);
  load_cover(c, base, false);
  c.model.redibuixa();
  if (c.window) c.window->set_sound_check(t.so_actiu);
  t.fileName = path;
  set_title(c);
  t.modified = false;
  if (c.window) {
    c.window->set_clip_controls_visible(t.formatVersion != 2);
    c.window->start_program_read(nom_de_fitxer(t.startProgram));
  }
  return true;
}

}  // namespace

void obre_plantilla(FileContext& c) {
  if (c.model.t.modified) pregunta_desar(c);
  platform::FileDialogRequest req;
  req.title = tradueix("Carregar el fitxer de plantilla");
  req.filter = tradueix_filtre("Tauleta Windows (*.pxw)|*.pxw|Tauleta MS-DOS (*.pxd)|*.pxd");
  req.initial_folder = carpeta_dialeg(c);
  const auto chosen = c.p.dialogs.open_file(req);
  if (!chosen) return;
  // The name as the file has it on disk: a later save in place writes that very file.
  const std::string name = *chosen;
  if (utf8_length(name) < 5) return;
  c.model.t.folder = folder_part(*chosen);
  FitxerLlegeix(c, name);
  // The first area of page 1 selected, with counters that count that page.
  c.model.refresca_pagina();
}

std::string carpeta_dialeg(const FileContext& c) {
  const Template& t = c.model.t;
  if (c.disk) return folder_part(c.disk->path);
  if (!equals_ignore_case(t.fileName, kUntitled) && !t.fileName.empty()) {
    const std::string own = c.p.paths.resolve(folder_part(t.fileName));
    std::error_code ec;
    if (!own.empty() && fs::is_directory(own, ec)) return own;
  }
  const std::string mine = carpeta_plantilles_usuari();
  if (!mine.empty()) return mine;
  return c.p.paths.resolve(t.folder);
}

bool escriu_desat(FileContext& c, Template n, const std::string& target) {
  Template& t = c.model.t;
  std::string problem;
  const auto bytes = plantilla_a_bytes(n, &problem);
  if (!bytes) {
    show(c, text_no_desat(target, problem), MessageIcon::Error);
    return false;
  }
  if (const int err = platform::replace_file_contents(target, *bytes)) {
    show(c, text_no_desat(target, error_text(err)), MessageIcon::Error);
    return false;
  }
  plantilla_desada(target, *bytes);
  if (const int looks_err = escriu_aspecte(n, target); looks_err != 0)
    show(c, text_no_desat(fitxer_aspecte(target), error_text(looks_err)), MessageIcon::Error);
  n.modified = false;
  t = std::move(n);
  c.disk = stamp_of(target, *bytes);
  if (c.history) c.history->saved(t);
  change_current_folder(c.p.paths, t.folder);
  set_title(c);
  return true;
}

bool desa_com(FileContext& c) {
  Template& t = c.model.t;
  if (c.window) c.window->hide_aux_keyboard();
  platform::FileDialogRequest req;
  req.title = tradueix("Enregistrar el fitxer de plantilla");
  req.filter = tradueix_filtre("Teclat pantalla Windows (*.pxw)|*.pxw");
  req.initial_folder = carpeta_dialeg(c);
  if (!equals_ignore_case(t.fileName, kUntitled))
    req.initial_name = file_part(c.p.paths.resolve(t.fileName));
  const auto chosen = c.p.dialogs.save_file(req);
  if (!chosen) return false;
  // The name as typed, case and dots kept; the extension added when it is not there.
  // Templates always carry the extension in lower case.
  std::string new_name = *chosen;
  if (file_part(new_name).empty()) return false;
  if (ends_with_ignore_case(new_name, ".PXW")) new_name.resize(new_name.size() - 4);
  new_name += ".pxw";

  try {
    Template n = t;
    const std::string old_folder = t.folder;
    n.folder = folder_part(new_name);
    if (!mateixa_carpeta(c.p.paths, old_folder, n.folder)) rebasa_plantilla(c.p.paths, n, old_folder);

    if (!equals_ignore_case(new_name, t.fileName) && !n.coverPicture.empty()) {
      const std::string old_cover = n.coverPicture;
      const std::string tail = old_cover.size() >= 3 ? old_cover.substr(old_cover.size() - 3)
                                                     : old_cover;
      const std::string new_cover = new_name.substr(0, new_name.size() - 3) + tail;
      const std::string from = fitxer_local(c.p.paths, n.folder, old_cover);
      const std::string to = c.p.paths.resolve(new_cover);
      if (!mateixa_carpeta(c.p.paths, absolutitza(n.folder, old_cover), new_cover)) {
        std::error_code ec;
        const bool same_file = fs::exists(to, ec) && fs::equivalent(from, to, ec);
        if (!same_file) fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
        if (ec)
          show(c, text_caratula_no_copiada(old_cover, ec.message()), MessageIcon::Warning);
        else
          n.coverPicture = relativitza(n.folder, new_cover);
      }
    }

    n.fileName = new_name;
    const std::string target = c.p.paths.resolve(new_name);
    if (read_only_file(target)) {
      show(c, text_nomes_lectura(target), MessageIcon::Error);
      return false;
    }
    return escriu_desat(c, std::move(n), target);
  } catch (const std::exception& e) {
    show(c, "6 Error " + std::string(e.what()), MessageIcon::Error);
    return false;
  }
}

bool desa(FileContext& c) {
  Template& t = c.model.t;
  if (!c.disk || equals_ignore_case(t.fileName, kUntitled)) return desa_com(c);
  const std::string target = c.disk->path;
  if (read_only_file(target)) {
    const auto answer = c.p.dialogs.message_box(text_nomes_lectura(target), kTitle,
                                                MessageButtons::YesNo, MessageIcon::Warning);
    return answer == platform::MessageResult::Yes && desa_com(c);
  }
  if (changed_on_disk(*c.disk)) {
    switch (c.p.dialogs.choose(text_canviat_al_disc(target), kTitle, respostes_canviat_al_disc())) {
      case 0: {
        // Read again: what is on disk becomes the template, this copy's changes are dropped.
        const std::string name = t.fileName;
        FitxerLlegeix(c, name);
        c.model.refresca_pagina();
        return false;
      }
      case 1: break;
      case 2: return desa_com(c);
      default: return false;
    }
  }
  return escriu_desat(c, t, target);
}

bool pregunta_desar(FileContext& c) {
  const auto answer =
      c.p.dialogs.message_box(missatge(Msg::AskSaveChanges), kTitle, MessageButtons::YesNo, MessageIcon::Question);
  if (answer != platform::MessageResult::Yes) return false;
  return desa(c);
}

bool pregunta_desar_en_sortir(FileContext& c) {
  if (!c.model.t.modified) return true;
  const auto answer = c.p.dialogs.message_box(missatge(Msg::AskSaveChanges), kTitle, MessageButtons::YesNoCancel,
                                              MessageIcon::Question);
  if (answer == platform::MessageResult::No) return true;
  if (answer != platform::MessageResult::Yes) return false;
  return desa(c);
}

namespace {

// What the undo copy's file layout has no place for (the clip files, the page shown, the
// selection, the layout the template came from), kept beside the copy this run wrote. It
// applies only while the file on disk is exactly that copy.
struct CopyExtras {
  std::string bytes;
  std::vector<std::pair<i16, std::string>> clips;
  std::vector<AreaLook> looks;
  std::vector<std::string> pagePictures;
  i16 currentPage = 1;
  i16 selectedArea = 0;
  i16 formatVersion = 2;
};

std::map<std::string, CopyExtras>& copy_extras() {
  static std::map<std::string, CopyExtras> extras;
  return extras;
}

void write_copy(FileContext& c, const std::string& copy) {
  const Template& t = c.model.t;
  auto bytes = plantilla_a_bytes(t);
  // Taken at every editing step: not flushed, so it never holds up the editor.
  if (!bytes || platform::replace_file_contents(copy, *bytes, false) != 0) return;
  CopyExtras x;
  x.bytes = std::move(*bytes);
  x.clips.reserve(t.areas.size());
  for (const AreaRecord& a : t.areas) x.clips.emplace_back(a.clipKind, a.clipFile);
  for (const AreaRecord& a : t.areas) x.looks.push_back(a.look);
  x.pagePictures = t.pagePictures;
  x.currentPage = t.currentPage;
  x.selectedArea = t.selectedArea;
  x.formatVersion = t.formatVersion;
  copy_extras()[copy] = std::move(x);
}

}  // namespace

void escriu_copia_desfer(FileContext& c) {
  write_copy(c, join_name(c.padix_folder, kUndoCopy));
}

void copia_seguretat(FileContext& c, int mode) {
  const std::string copy = join_name(c.padix_folder, kUndoCopy);
  if (mode == 0 || mode == 1) {
    if (c.history)
      c.history->mark(c.model.t);
    else
      write_copy(c, copy);
    return;
  }
  if (mode != 2) return;
  std::error_code ec;
  // Without a copy there is nothing to restore, and the template stays as it is.
  if (!fs::is_regular_file(copy, ec)) return;
  const auto on_disk = platform::read_file(copy, nullptr, kMaxTemplateBytes);
  const std::string reload = join_name(c.padix_folder, kUndoReload);
  fs::copy_file(copy, reload, fs::copy_options::overwrite_existing, ec);
  if (ec) return;
  Template& t = c.model.t;
  const std::string folder = t.folder;
  const std::string file_name = t.fileName;
  FitxerLlegeix(c, join_name(c.padix_folder, "TMP.PXW"), &folder);
  t.folder = folder;
  t.fileName = file_name;
  // The restored state is not what the file on disk holds.
  t.modified = true;
  t.selectedArea = 0;
  const auto extras = copy_extras().find(copy);
  if (on_disk && extras != copy_extras().end() && extras->second.bytes == *on_disk &&
      extras->second.clips.size() == t.areas.size()) {
    const CopyExtras& x = extras->second;
    for (std::size_t i = 0; i < t.areas.size(); ++i) {
      t.areas[i].clipKind = x.clips[i].first;
      t.areas[i].clipFile = x.clips[i].second;
      t.areas[i].look = x.looks[i];
    }
    t.pagePictures = x.pagePictures;
    t.formatVersion = x.formatVersion;
    t.currentPage = std::clamp<i16>(x.currentPage, 1, t.pageCount);
    if (t.valid_index(x.selectedArea) && t.area(x.selectedArea).page == t.currentPage)
      t.selectedArea = x.selectedArea;
    if (c.window) c.window->set_clip_controls_visible(t.formatVersion != 2);
  }
  set_title(c);
}

namespace {

// After a step of the history: the cover, the sound check and the title as the state has them.
void show_restored(FileContext& c, const std::string& cover_before) {
  Template& t = c.model.t;
  if (t.coverPicture != cover_before) load_cover(c, t.folder, false);
  if (c.window) {
    c.window->set_sound_check(t.so_actiu);
    c.window->set_clip_controls_visible(t.formatVersion != 2);
  }
  set_title(c);
  // Back on the page and at the area of that state.
  c.model.selecciona(t.selectedArea);
}

}  // namespace

void desfer(FileContext& c) {
  if (c.history) {
    const std::string cover = c.model.t.coverPicture;
    if (c.history->undo(c.model.t)) show_restored(c, cover);
    return;
  }
  copia_seguretat(c, 2);
  // Back on the page and at the area the copy was taken with.
  c.model.selecciona(c.model.t.selectedArea);
}

bool refer(FileContext& c) {
  if (!c.history) return false;
  const std::string cover = c.model.t.coverPicture;
  if (!c.history->redo(c.model.t)) return false;
  show_restored(c, cover);
  return true;
}

}  // namespace padix
