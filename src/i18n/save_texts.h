// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Texts of saving a template in place and of the file changed on disk, in the current language.
#include <string>
#include <vector>

namespace padix {

// The file was changed by someone else since it was opened or saved here.
std::string text_canviat_al_disc(const std::string& file);
// Its answers: read it again, write over it, save under another name.
std::vector<std::string> respostes_canviat_al_disc();
// The file may not be written (no write permission); offers save-as (Yes / No).
std::string text_nomes_lectura(const std::string& file);
// The caption of "Desar com…" (save under a new name).
std::string text_desar_com();
// The question for the tablet's active surface (width x height in millimetres) of a template.
std::string text_superficie_pregunta();
// A size that cannot be read.
std::string text_superficie_incorrecta(const std::string& typed);
// The user's template folder's name inside the documents folder.
std::string nom_carpeta_plantilles();

}  // namespace padix
