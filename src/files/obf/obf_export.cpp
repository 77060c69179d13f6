// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "files/obf/obf_export.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "common/file_names.h"
#include "model/area_label.h"
#include "common/text.h"
#include "files/looks_file.h"
#include "files/obf/obz_archive.h"
#include "files/obf/picture_sniff.h"
#include "files/overlay_sheet.h"
#include "files/template_paths.h"
#include "i18n/messages.h"
#include "platform/file_io.h"

namespace padix::obf {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

namespace {

constexpr const char* kFormat = "open-board-0.1";

std::string rgb(Rgb c) {
  return "rgb(" + std::to_string((c >> 16) & 0xFF) + ", " + std::to_string((c >> 8) & 0xFF) + ", " +
         std::to_string(c & 0xFF) + ")";
}

std::string board_path(int page) { return "boards/" + std::to_string(page) + ".obf"; }

// The page an area's text turns to, for tools that follow board links.
std::optional<int> page_link(const std::string& text, int pages) {
  const std::size_t at = find_ignore_case(text, "{|Pagina ");
  if (at == std::string::npos) return std::nullopt;
  int n = 0;
  std::size_t i = at + 9;
  while (i < text.size() && text[i] == ' ') ++i;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && n < 100000; ++i) n = n * 10 + (text[i] - '0');
  if (n < 1 || n > pages) return std::nullopt;
  return n;
}

const char* place_name(LabelPlace p) {
  return p == LabelPlace::above ? "above" : p == LabelPlace::none ? "none" : "below";
}

// A grid for tools that place buttons only by rows and columns: one column per distinct left
// edge and one row per distinct top edge, or a single row when two areas would share a cell.
json grid_of(const std::vector<const AreaRecord*>& areas) {
  std::set<int> xs, ys;
  for (const AreaRecord* a : areas) {
    xs.insert(std::min(a->x0, a->x1));
    ys.insert(std::min(a->y0, a->y1));
  }
  const std::vector<int> cx(xs.begin(), xs.end()), cy(ys.begin(), ys.end());
  std::vector<std::vector<json>> cells(cy.size(), std::vector<json>(cx.size(), nullptr));
  bool clash = false;
  for (std::size_t i = 0; i < areas.size(); ++i) {
    const auto c = std::lower_bound(cx.begin(), cx.end(), std::min(areas[i]->x0, areas[i]->x1)) - cx.begin();
    const auto r = std::lower_bound(cy.begin(), cy.end(), std::min(areas[i]->y0, areas[i]->y1)) - cy.begin();
    json& cell = cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    if (!cell.is_null()) clash = true;
    cell = "a" + std::to_string(i + 1);
  }
  if (areas.empty()) return {{"rows", 1}, {"columns", 1}, {"order", json::array({json::array({nullptr})})}};
  if (clash || cx.size() > 60 || cy.size() > 60) {
    json row = json::array();
    for (std::size_t i = 0; i < areas.size(); ++i) row.push_back("a" + std::to_string(i + 1));
    return {{"rows", 1}, {"columns", areas.size()}, {"order", json::array({row})}};
  }
  json order = json::array();
  for (auto& r : cells) order.push_back(r);
  return {{"rows", cy.size()}, {"columns", cx.size()}, {"order", order}};
}

class Pictures {
 public:
  Pictures(const PathResolver& paths, const Template& t, std::vector<std::string>& warnings)
      : paths_(paths), t_(t), warnings_(warnings) {}

  // The set's image id of a picture of the template; empty when it cannot be read.
  std::string id_of(const std::string& name, json& board_images) {
    const std::string local = fitxer_local(paths_, t_.folder, name);
    auto it = ids_.find(local);
    if (it == ids_.end()) {
      const auto bytes = platform::read_file(local, nullptr, 16u << 20);
      const auto kind = bytes ? sniff_picture(*bytes) : std::nullopt;
      if (!kind) {
        warnings_.push_back(name + (bytes ? ": not a PNG, JPEG, GIF, BMP or SVG picture" : ": cannot be read"));
        it = ids_.emplace(local, Entry{}).first;
      } else {
        Entry e;
        e.id = "img" + std::to_string(entries.size() + 1);
        e.path = "images/" + e.id + "." + kind->extension;
        e.kind = *kind;
        entries.emplace_back(e.path, *bytes);
        it = ids_.emplace(local, e).first;
      }
    }
    const Entry& e = it->second;
    if (e.id.empty()) return {};
    bool listed = false;
    for (const json& im : board_images) listed = listed || im["id"] == e.id;
    if (!listed) {
      json im = {{"id", e.id}, {"path", e.path}, {"content_type", e.kind.content_type}};
      if (e.kind.width) im["width"] = e.kind.width, im["height"] = e.kind.height;
      board_images.push_back(std::move(im));
    }
    return e.id;
  }

  std::vector<std::pair<std::string, std::string>> entries;

 private:
  struct Entry {
    std::string id, path;
    PictureKind kind;
  };
  const PathResolver& paths_;
  const Template& t_;
  std::vector<std::string>& warnings_;
  std::map<std::string, Entry> ids_;
};

}  // namespace

std::optional<ExportedSet> exporta_obz(const PathResolver& paths, const Template& t) {
  ExportedSet out;
  Pictures pictures(paths, t, out.warnings);
  std::vector<std::pair<std::string, std::string>> boards;
  json manifest_boards = json::object();
  const std::string stem = fs::path(file_part(t.fileName)).stem().string();
  for (int page = 1; page <= t.pageCount; ++page) {
    std::vector<const AreaRecord*> areas;
    for (const AreaRecord& a : t.areas)
      if (a.page == page) areas.push_back(&a);
    json images = json::array();
    json buttons = json::array();
    for (std::size_t i = 0; i < areas.size(); ++i) {
      const AreaRecord& a = *areas[i];
      const int x0 = std::min(a.x0, a.x1), x1 = std::max(a.x0, a.x1);
      const int y0 = std::min(a.y0, a.y1), y1 = std::max(a.y0, a.y1);
      json b;
      b["id"] = "a" + std::to_string(i + 1);
      b["label"] = a.look.label.value_or(area_label(a.text));
      const std::string spoken = area_label(a.text);
      if (!spoken.empty()) b["vocalization"] = spoken;
      if (!a.look.picture.empty())
        if (const std::string id = pictures.id_of(a.look.picture, images); !id.empty()) b["image_id"] = id;
      if (a.look.background) b["background_color"] = rgb(*a.look.background);
      if (a.look.border) b["border_color"] = rgb(*a.look.border);
      if (const auto target = page_link(a.text, t.pageCount))
        b["load_board"] = {{"id", std::to_string(*target)}, {"path", board_path(*target)}};
      b["left"] = x0 / 120.0;
      b["top"] = y0 / 120.0;
      b["width"] = (x1 - x0 + 1) / 120.0;
      b["height"] = (y1 - y0 + 1) / 120.0;
      b["ext_padix_text"] = a.text;
      b["ext_padix_area"] = {a.x0, a.y0, a.x1, a.y1};
      if (a.look.label) b["ext_padix_label"] = *a.look.label;
      b["ext_padix_label_place"] = place_name(a.look.place);
      buttons.push_back(std::move(b));
    }
    json board;
    board["format"] = kFormat;
    board["id"] = std::to_string(page);
    board["locale"] = language_is_spanish() ? "es" : "ca";
    board["name"] = (t.description.empty() ? stem : t.description) + " " + std::to_string(page);
    board["buttons"] = std::move(buttons);
    board["grid"] = grid_of(areas);
    if (!t.page_picture(page).empty())
      if (const std::string id = pictures.id_of(t.page_picture(page), images); !id.empty())
        board["ext_padix_page_picture"] = id;
    board["images"] = std::move(images);
    board["sounds"] = json::array();
    boards.emplace_back(board_path(page), board.dump(1, ' ', false, json::error_handler_t::replace));
    manifest_boards[std::to_string(page)] = board_path(page);
  }
  json image_paths = json::object();
  for (const auto& [path, bytes] : pictures.entries)
    image_paths[fs::path(path).stem().string()] = path;
  const json manifest = {{"format", kFormat},
                         {"root", board_path(1)},
                         {"paths", {{"boards", manifest_boards}, {"images", image_paths}, {"sounds", json::object()}}}};
  std::vector<std::pair<std::string, std::string>> entries;
  entries.emplace_back("manifest.json", manifest.dump(1));
  for (auto& b : boards) entries.push_back(std::move(b));
  for (auto& p : pictures.entries) entries.push_back(std::move(p));
  auto bytes = zip_bytes(entries);
  if (!bytes) return std::nullopt;
  out.bytes = std::move(*bytes);
  return out;
}

std::optional<std::string> exporta_fitxer_obf(const PathResolver& paths, const std::string& out_obz,
                                              const std::string& template_path,
                                              std::vector<std::string>& warnings) {
  Template t;
  std::string warning;
  if (const auto problem = llegeix_per_imprimir(paths, template_path, t, &warning)) return *problem;
  if (!warning.empty()) warnings.push_back(warning);
  const auto set = exporta_obz(paths, t);
  if (!set) return out_obz + ": the archive cannot be made";
  warnings.insert(warnings.end(), set->warnings.begin(), set->warnings.end());
  if (const int err = platform::replace_file_contents(out_obz, set->bytes); err != 0)
    return out_obz + ": " + std::error_code(err, std::generic_category()).message();
  return std::nullopt;
}

}  // namespace padix::obf
