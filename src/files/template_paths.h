// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// File names inside a template: relative to the template's folder when the file lies in it,
// absolute otherwise (a drive letter, or a leading "/"). Folder parts split at "\" and "/".
#include <string>

#include "common/path_resolver.h"
#include "model/template.h"

namespace padix {

// The path without `folder` and its separator when it lies in the folder (case ignored);
// otherwise the path unchanged.
std::string relativitza(const std::string& folder, const std::string& path);

// folder + separator + path for a relative path; an absolute path unchanged.
std::string absolutitza(const std::string& folder, const std::string& path);

// A path of a template moved from old_folder to new_folder: when the file it names exists, it
// is made relative to new_folder where possible (else kept absolute); otherwise unchanged.
std::string rebasa(const PathResolver& paths, const std::string& path, const std::string& old_folder,
                   const std::string& new_folder);

// The part after the last separator, in upper case.
std::string nom_de_fitxer(const std::string& path);

// The file arguments of the commands of an area text re-based ("CARREGA", "SONA", "EXECUTA",
// "ENGANXA", "LLEGEIX" after "/F:", and their Spanish names). A command whose argument does not
// change is left exactly as written.
std::string rebasa_text(const PathResolver& paths, const std::string& text, const std::string& old_folder,
                        const std::string& new_folder);

// Every path of the template re-based from old_folder to t.folder.
void rebasa_plantilla(const PathResolver& paths, Template& t, const std::string& old_folder);

// Same folder, case and separator kind ignored, as written or as the resolver finds it on disk.
bool mateixa_carpeta(const PathResolver& paths, const std::string& a, const std::string& b);

// The local file a name of the template stands for: made absolute against `folder`, then
// mapped through the path resolver.
std::string fitxer_local(const PathResolver& paths, const std::string& folder, const std::string& path);

}  // namespace padix
