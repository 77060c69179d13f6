// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Page models: one page's areas in a .pxp file of the user's Padix folder, in the template
// file's item forms (eight items per area, no header, no count). The panel's three uses: save
// the current page as a model, insert a new page (empty or from a model), paste a model's areas
// into the current page. A model file is read whole before anything changes.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/template_file.h"
#include "model/editor.h"

namespace padix {

enum class UsModel { obrir, desar, enganxar };

// The panel's name box preset for a new empty page (compared in Catalan and in the current
// language).
inline constexpr const char* kPaginaNova = "Pàgina nova";

// The file name a typed model name stands for: "MODEL" and "MODEL.TXT" give "MODEL.PXP",
// "A.B.C" gives "A.PXP". nullopt for a name that is not a plain file name of the folder (a
// folder part, a leading dot, nothing before the dot, control characters).
std::optional<std::string> nom_fitxer_model(std::string_view typed);

// The model files of a folder (extension .pxp in any case), sorted.
std::vector<std::string> llista_models(const std::string& folder);

// The areas of a model file, corners kept on the grid, page 1 and no auxiliary path. nullopt
// with the failure code in `error` for a damaged file; blank lines at the end are not areas.
std::optional<std::vector<AreaRecord>> llegeix_model(std::string_view bytes, int* error = nullptr);

// The areas of one page as model file bytes; nullopt when a character cannot be written.
std::optional<std::string> model_a_bytes(const Template& t, i16 page, std::string* problem = nullptr);

struct PeticioModel {
  UsModel us = UsModel::obrir;
  std::string nom;        // the name box
  int mode_insercio = 2;  // 1 "Inserir abans", 2 "Inserir després"
  bool ball = false;      // the device is a dance pad: a new empty page gets its areas
};

// "Acceptar" of the panel. Problems are shown as message boxes; a model that cannot be read or
// written changes nothing in the template.
void accepta_model(FileContext& c, Editor& editor, const PeticioModel& r);

}  // namespace padix
