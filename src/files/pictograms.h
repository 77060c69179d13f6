// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The teacher's pictogram collections: folders of picture files named by word (set in
// PADIX.INI, section [Pictogrames], keys Carpeta1, Carpeta2, ...), searched by word as it is
// typed. Case and accents are ignored: "cami" finds CAMÍ.png.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/profile.h"

namespace padix {

inline constexpr const char* kPictogramSection = "Pictogrames";
// A folder tree is read no deeper than this, and no more files than this in all.
inline constexpr int kPictogramDepth = 4;
inline constexpr std::size_t kMaxPictograms = 100000;

// Carpeta1, Carpeta2, ... in number order; empty values are skipped.
std::vector<std::string> carpetes_pictogrames(platform::ProfileFiles& profiles, const std::string& ini);
// Writes the folders as Carpeta1.. and empties the keys past them. False when it cannot write.
bool desa_carpetes_pictogrames(platform::ProfileFiles& profiles, const std::string& ini,
                               const std::vector<std::string>& folders);

// A word as the search compares it: lower case, accents and the Catalan middle dot dropped,
// "_" and "-" as spaces.
std::string forma_cerca(std::string_view word);

class PictogramIndex {
 public:
  struct Entry {
    std::string path;  // the file
    std::string name;  // its name without folder and extension, as shown
    std::string key;   // forma_cerca(name)
  };

  // Reads the picture files (PNG, JPEG, SVG, BMP, GIF) of the folders; missing ones are skipped.
  void llegeix(const std::vector<std::string>& folders);
  std::size_t size() const { return entries_.size(); }

  // At most `max` files for a typed word, best first: the name itself, then names beginning
  // with it, then names with a word beginning with it, then names containing it; shorter
  // names first within each. Nothing for an empty word.
  std::vector<Entry> cerca(std::string_view word, std::size_t max = 60) const;

 private:
  std::vector<Entry> entries_;
};

}  // namespace padix
