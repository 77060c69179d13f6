// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "files/pictograms.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/text.h"

namespace padix {

namespace fs = std::filesystem;

std::vector<std::string> carpetes_pictogrames(platform::ProfileFiles& profiles, const std::string& ini) {
  std::vector<std::pair<long, std::string>> numbered;
  for (const std::string& key : profiles.keys(ini, kPictogramSection)) {
    const std::string k = upper(key);
    if (k.rfind("CARPETA", 0) != 0 || k.size() == 7 || k.size() > 12) continue;
    if (!std::all_of(k.begin() + 7, k.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
    const std::string value = profiles.read_string(ini, kPictogramSection, key, "", 4096);
    if (!value.empty()) numbered.emplace_back(std::stol(k.substr(7)), value);
  }
  std::stable_sort(numbered.begin(), numbered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> out;
  for (auto& [n, v] : numbered)
    if (std::find(out.begin(), out.end(), v) == out.end()) out.push_back(std::move(v));
  return out;
}

bool desa_carpetes_pictogrames(platform::ProfileFiles& profiles, const std::string& ini,
                               const std::vector<std::string>& folders) {
  bool ok = true;
  std::size_t n = 0;
  for (; n < folders.size(); ++n)
    ok = profiles.write_string(ini, kPictogramSection, "Carpeta" + std::to_string(n + 1), folders[n]) && ok;
  // Keys left from a longer list.
  for (const std::string& key : profiles.keys(ini, kPictogramSection)) {
    const std::string k = upper(key);
    if (k.rfind("CARPETA", 0) != 0 || k.size() == 7 || k.size() > 12) continue;
    if (!std::all_of(k.begin() + 7, k.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
    if (std::stol(k.substr(7)) > static_cast<long>(n)) ok = profiles.write_string(ini, kPictogramSection, key, "") && ok;
  }
  return ok;
}

std::string forma_cerca(std::string_view word) {
  std::string out;
  for (char32_t c : utf8_decode(lower(word))) {
    switch (c) {
      case U'à': case U'á': case U'â': case U'ä': case U'ã': c = U'a'; break;
      case U'è': case U'é': case U'ê': case U'ë': c = U'e'; break;
      case U'ì': case U'í': case U'î': case U'ï': c = U'i'; break;
      case U'ò': case U'ó': case U'ô': case U'ö': case U'õ': c = U'o'; break;
      case U'ù': case U'ú': case U'û': case U'ü': c = U'u'; break;
      case U'ç': c = U'c'; break;
      case U'ñ': c = U'n'; break;
      case U'_': case U'-': case U'\t': c = U' '; break;
      case U'·': case U'\x2022': continue;
      default: break;
    }
    if (c == U' ' && (out.empty() || out.back() == ' ')) continue;
    utf8_append(out, c);
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

void PictogramIndex::llegeix(const std::vector<std::string>& folders) {
  entries_.clear();
  for (const std::string& folder : folders) {
    std::error_code ec;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end && entries_.size() < kMaxPictograms; it.increment(ec)) {
      if (it.depth() >= kPictogramDepth) it.disable_recursion_pending();
      std::error_code fec;
      if (!it->is_regular_file(fec)) continue;
      const std::string ext = lower(it->path().extension().string());
      if (ext != ".png" && ext != ".jpg" && ext != ".jpeg" && ext != ".svg" && ext != ".bmp" && ext != ".gif") continue;
      Entry e;
      e.path = it->path().string();
      e.name = it->path().stem().string();
      e.key = forma_cerca(e.name);
      entries_.push_back(std::move(e));
    }
  }
}

std::vector<PictogramIndex::Entry> PictogramIndex::cerca(std::string_view word, std::size_t max) const {
  const std::string w = forma_cerca(word);
  if (w.empty()) return {};
  std::vector<std::pair<int, const Entry*>> found;
  for (const Entry& e : entries_) {
    int rank;
    if (e.key == w) rank = 0;
    else if (e.key.rfind(w, 0) == 0) rank = 1;
    else if (e.key.find(" " + w) != std::string::npos) rank = 2;
    else if (e.key.find(w) != std::string::npos) rank = 3;
    else continue;
    found.emplace_back(rank, &e);
  }
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first < b.first;
    if (a.second->key.size() != b.second->key.size()) return a.second->key.size() < b.second->key.size();
    return a.second->path < b.second->path;
  });
  std::vector<Entry> out;
  for (std::size_t i = 0; i < found.size() && i < max; ++i) out.push_back(*found[i].second);
  return out;
}

}  // namespace padix
