// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "files/recovery.h"

#include <filesystem>
#include <system_error>

#include "common/file_names.h"
#include "common/text.h"
#include "files/looks_file.h"
#include "i18n/messages.h"
#include "platform/file_io.h"

namespace padix {

namespace fs = std::filesystem;

namespace {

std::string copy_path(const std::string& folder) { return join_name(folder, kRecoveryCopy); }
std::string names_path(const std::string& folder) { return join_name(folder, kRecoveryNames); }

void remove_copy(const std::string& folder) {
  std::error_code ec;
  fs::remove(copy_path(folder), ec);
  fs::remove(fitxer_aspecte(copy_path(folder)), ec);
  fs::remove(names_path(folder), ec);
}

std::string question(const std::string& name) {
  if (language_is_spanish())
    return "Padix se cerró sin guardar los cambios de " + name +
           ". Se guardó una copia. ¿Quiere recuperarla?";
  return "El Padix es va tancar sense desar els canvis de " + name +
         ". Se'n va desar una còpia. Voleu recuperar-la?";
}

}  // namespace

bool desa_recuperacio(FileContext& c) {
  const Template& t = c.model.t;
  // The names first: a copy without them would be loaded under the wrong folder.
  const std::string names = t.fileName + "\n" + t.folder + "\n";
  if (platform::replace_file_contents(names_path(c.padix_folder), names) != 0) return false;
  return !escriu_plantilla(t, copy_path(c.padix_folder)).has_value();
}

bool hi_ha_recuperacio(const std::string& padix_folder) {
  std::error_code ec;
  return fs::is_regular_file(copy_path(padix_folder), ec) && fs::is_regular_file(names_path(padix_folder), ec);
}

bool ofereix_recuperacio(FileContext& c) {
  if (!hi_ha_recuperacio(c.padix_folder)) return false;
  const auto text = platform::read_file(names_path(c.padix_folder));
  const std::vector<std::string> lines = split(text ? *text : std::string(), '\n');
  const std::string file_name = !lines.empty() && !lines[0].empty() ? lines[0] : std::string(kUntitled);
  const std::string folder = lines.size() > 1 ? lines[1] : std::string();

  const auto answer = c.p.dialogs.message_box(question(file_name), "Padix",
                                              platform::MessageButtons::YesNo,
                                              platform::MessageIcon::Question);
  if (answer == platform::MessageResult::No) remove_copy(c.padix_folder);
  if (answer != platform::MessageResult::Yes) return false;

  // Read like the undo copy: the names inside are relative to the template's own folder.
  FitxerLlegeix(c, copy_path(c.padix_folder), &folder);
  Template& t = c.model.t;
  t.fileName = file_name;
  t.folder = folder.empty() ? c.padix_folder : folder;
  t.modified = true;
  if (c.window) c.window->set_window_title(titol_finestra(t.fileName));
  c.model.refresca_pagina();
  remove_copy(c.padix_folder);
  return true;
}

}  // namespace padix
