// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "actions/insert_commands.h"

#include "common/text.h"
#include "files/media_files.h"
#include "i18n/messages.h"

namespace padix {

platform::FileDialogRequest peticio_ordre(int entry, const std::string& current_folder,
                                          const std::string& template_folder) {
  platform::FileDialogRequest r;
  r.initial_folder = current_folder;
  const std::string all = tradueix("Tots els fitxers (*.*)") + "|*.*";
  switch (entry) {
    case 0:
      r.title = tradueix("Fitxers");
      // Programs on this system seldom end in .EXE: every file comes first.
      r.filter = all + "|" + tradueix("Fitxers executables (*.EXE)") + "|*.EXE";
      r.initial_name = "";
      break;
    case 1:
      r.title = missatge(Msg::SoundFiles);
      r.filter = tradueix("Fitxers de so (*.WAV)") + "|*.WAV|" + tradueix("Fitxers de música (*.MID)") +
                 "|*.MID";
      break;
    case 2:
      r.title = tradueix("Fitxer de plantilla");
      r.filter = tradueix("Aplicacions Tauleta (*.PXW)") + "|*.PXW";
      r.initial_folder = template_folder;
      break;
    default:
      r.title = tradueix("Fitxers de text per a enganxar");
      r.filter = tradueix("Fitxers de text (*.TXT)") + "|*.TXT|" + tradueix("Fitxers gràfics (*.BMP)") +
                 "|*.BMP|" + tradueix("Fitxers gràfics (*.WMF)") + "|*.WMF|" +
                 tradueix("Fitxers gràfics (*.GIF)") + "|*.GIF|" + tradueix("Fitxers gràfics (*.JPG)") + "|*.JPG";
      break;
  }
  return r;
}

std::optional<std::string> text_ordre(const PathResolver& paths, int entry, const std::optional<std::string>& chosen,
                                      const std::string& template_folder) {
  if (entry < 0 || entry >= static_cast<int>(kMenuOrdres.size())) return std::nullopt;
  const OrdreMenu& m = kMenuOrdres[static_cast<std::size_t>(entry)];
  if (m.tria == OrdreMenu::Tria::Cap) return std::string(m.before);
  if (!chosen) return std::nullopt;
  const std::string name = upper(*chosen);
  if (name.empty() || name[0] == '*' || utf8_length(name) < 5) return std::nullopt;
  return std::string(m.before) + upper(relatiu_a_plantilla(paths, template_folder, name)) + std::string(m.after);
}

}  // namespace padix
