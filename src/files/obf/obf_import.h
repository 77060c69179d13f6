// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Boards of the Open Board Format turned into a template: one page per board, its buttons the
// page's areas, their pictures files beside the template. Everything is read and checked in
// memory first; a set that breaks a limit or is malformed gives the reason and writes nothing.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/template.h"

namespace padix::obf {

inline constexpr std::size_t kMaxBoards = 500;
inline constexpr std::size_t kMaxButtonsPerBoard = 3600;
inline constexpr std::size_t kMaxButtons = 20000;
inline constexpr int kMaxGridSide = 60;
inline constexpr std::size_t kMaxBoardBytes = 8u << 20;
inline constexpr std::size_t kMaxPictureBytes = 16u << 20;
inline constexpr std::size_t kMaxButtonText = 4096;

// A picture the import writes: its name relative to the template's folder, and its bytes.
struct PictureFile {
  std::string name;
  std::string bytes;
};

struct ImportedSet {
  Template t;  // pages, areas with their looks; fileName and folder left to the caller
  std::vector<PictureFile> pictures;
  // Areas (numbers in t.areas) whose exact text from a Padix export starts programs
  // ({|Executa ...}): a board from elsewhere must not run programs unasked.
  std::vector<int> programs;
};

// Takes the program commands out of the areas listed in set.programs.
void treu_programes(ImportedSet& set);

// Where a board's files come from: the entries of an .obz, or the folder of an .obf.
class BoardFiles {
 public:
  virtual ~BoardFiles() = default;
  // A file by its path inside the set (already checked not to leave it).
  virtual std::optional<std::string> read(const std::string& path, std::size_t limit, std::string& error) = 0;
};

// The boards of a set: `root` is the first board's path inside it. `pictures_folder` is the
// folder (relative to the template) that picture names are put in. nullopt on success, else the
// reason (English).
std::optional<std::string> importa_tauler(BoardFiles& files, const std::string& root,
                                          const std::string& pictures_folder, ImportedSet& out);

// An .obz from its bytes.
std::optional<std::string> importa_obz(std::string_view bytes, const std::string& pictures_folder,
                                       ImportedSet& out);
// One .obf from its text; files it names by path are read from `folder` (empty: none are).
std::optional<std::string> importa_obf(std::string_view text, const std::string& folder,
                                       const std::string& pictures_folder, ImportedSet& out);

// The text an area types for a spoken or shown word: key-sequence signs braced, line breaks
// as spaces, characters the template file cannot hold left out, and a space after it.
std::string text_tecles(std::string_view words);

// `padix --import-obf OUT.pxw BOARD`: the template and its pictures (in OUT_imatges beside it)
// written, nothing when the set is refused. nullopt on success, else the message.
// Program commands are left out unless `keep_programs` says to keep them; `removed` (when
// given) gets how many areas lost one.
std::optional<std::string> importa_fitxer_obf(const std::string& out_pxw, const std::string& board_path,
                                              bool keep_programs = false, int* removed = nullptr);

}  // namespace padix::obf
