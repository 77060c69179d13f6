// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The one open template: header fields, the page count, the single table of areas of all
// pages, and the editor state kept beside it.
#include <string>
#include <vector>

#include "common/numbers.h"
#include "model/area_record.h"

namespace padix {

inline constexpr const char* kUntitled = "(Sense Nom)";

struct Template {
  std::string fileName = kUntitled;
  std::string folder;
  std::string coverPicture;
  bool coverAuto = false;
  std::string startProgram;
  i16 startFileKind = 0;
  std::string startFile;
  std::string startKeys;
  std::string docFile;
  std::string description;
  std::string appWindowTitle;
  i16 pageCount = 1;
  bool so_actiu = false;
  i16 voiceLanguage = 0;
  i16 voiceSpeaker = 0;
  i16 voiceSpeed = 0;
  std::vector<AreaRecord> areas;  // area k is areas[k - 1]
  // A page's own cover picture, page p at [p - 1]; empty (or missing) uses coverPicture. Kept in
  // the companion file, like the areas' looks.
  std::vector<std::string> pagePictures;
  i16 formatVersion = 1;
  bool modified = false;

  // Editor and run state.
  i16 currentPage = 1;
  i16 selectedArea = 0;
  i16 areasOnPage = 0;
  i16 pageAreaOrdinal = 0;

  i16 areaCount() const { return static_cast<i16>(areas.size()); }
  AreaRecord& area(int k) { return areas.at(static_cast<std::size_t>(k - 1)); }
  const AreaRecord& area(int k) const { return areas.at(static_cast<std::size_t>(k - 1)); }
  bool valid_index(int k) const { return k >= 1 && k <= areaCount(); }
  // The cover picture page p shows: its own, else the template's.
  const std::string& page_picture(int p) const {
    const auto i = static_cast<std::size_t>(p - 1);
    return p >= 1 && i < pagePictures.size() && !pagePictures[i].empty() ? pagePictures[i] : coverPicture;
  }
};

}  // namespace padix
