// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The media file picker's rules: the kinds of media and their patterns, which kind a file is,
// the folder listings (names matched without regard to case), the places to start from, and
// where a typed name leads.
#include <optional>
#include <string>
#include <vector>

#include "common/path_resolver.h"
#include "i18n/message_names.h"

namespace padix {

// The kinds, by the number of the message that names them; kProgramKind lists programs.
inline constexpr int kPictureKind = number_of(Msg::PictureFiles);
inline constexpr int kSoundKind = number_of(Msg::SoundFiles);
inline constexpr int kTiquetKind = number_of(Msg::TiquetExercises);
inline constexpr int kAnimationKind = number_of(Msg::Animations);
inline constexpr int kScreenSaverKind = number_of(Msg::ScreenSavers);
inline constexpr int kAllFilesKind = number_of(Msg::AllFiles);
inline constexpr int kProgramKind = 0;

// The kinds in the order of the picker's list.
const std::vector<int>& tipus_de_fitxer();

// The patterns of a kind ("*.GIF", "*.JPG", ...); programs: "*.exe" (and the execute bit).
std::vector<std::string> patrons_del_tipus(int kind);

// The kind a file name belongs to, by its last four characters in upper case.
int tipus_del_fitxer(const std::string& name);

// What the picker shows for a selected file.
enum class Vista { Cap, Imatge, So };
Vista vista_del_fitxer(const std::string& name);

// A file name matched against the patterns without regard to case.
bool coincideix(const std::string& file_name, const std::vector<std::string>& patterns);

// Ordinary files of the folder (local path) that belong to the kind, sorted without regard to
// case. The programs kind lists files with the execute bit and "*.exe". A folder that cannot be
// read lists nothing.
std::vector<std::string> llista_fitxers(const std::string& folder, int kind);
// Sub-folders of the folder, hidden ones left out, sorted without regard to case.
std::vector<std::string> llista_carpetes(const std::string& folder);

// Where a picker can start: the root, the home folder, the template folder and the Padix
// folder, those that exist, each once, in that order.
struct Lloc {
  std::string nom;   // shown in the list
  std::string cami;  // local folder
};
std::vector<Lloc> llocs(const PathResolver& paths, const std::string& template_folder, const std::string& padix_folder);

// Going to a name (a Windows name, a relative one or a local path): the local folder to show,
// the kind its ending selects and the file to select; nullopt when its folder does not exist.
struct Desti {
  std::string carpeta;
  int tipus = -1;  // -1 for a folder: the kind shown stays
  std::string fitxer;  // the name as listed, or empty when the folder has no such file
};
std::optional<Desti> ves_a(const PathResolver& paths, const std::string& name, const std::string& base_folder);

// A chosen local file written as the template writes names: relative to the template folder
// when it lies inside it (the folder as written or as found on disk), else unchanged.
std::string relatiu_a_plantilla(const PathResolver& paths, const std::string& template_folder, const std::string& chosen);

}  // namespace padix
