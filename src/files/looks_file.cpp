// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "files/looks_file.h"

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "common/file_names.h"
#include "common/path_resolver.h"
#include "files/json_depth.h"
#include "files/template_paths.h"
#include "platform/file_io.h"

namespace padix {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr std::size_t kMaxText = 64 * 1024;

const char* place_name(LabelPlace p) {
  switch (p) {
    case LabelPlace::above: return "above";
    case LabelPlace::none: return "none";
    case LabelPlace::below: break;
  }
  return "below";
}

std::optional<LabelPlace> place_of(const std::string& s) {
  if (s == "below") return LabelPlace::below;
  if (s == "above") return LabelPlace::above;
  if (s == "none") return LabelPlace::none;
  return std::nullopt;
}

std::string stored_name(const Template& t, const std::string& name) {
  return t.folder.empty() ? name : relativitza(t.folder, name);
}

// A string member, or nullopt (absent); throws for one of another type or too long.
std::optional<std::string> text_member(const json& o, const char* key) {
  const auto it = o.find(key);
  if (it == o.end() || it->is_null()) return std::nullopt;
  if (!it->is_string()) throw std::runtime_error(std::string(key) + " is not text");
  const auto& s = it->get_ref<const std::string&>();
  if (s.size() > kMaxText) throw std::runtime_error(std::string(key) + " is too long");
  return s;
}

int int_member(const json& o, const char* key, int lo, int hi) {
  const auto it = o.find(key);
  if (it == o.end() || !it->is_number_integer())
    throw std::runtime_error(std::string(key) + " is missing or not a whole number");
  const auto v = it->get<long long>();
  if (v < lo || v > hi) throw std::runtime_error(std::string(key) + " is out of range");
  return static_cast<int>(v);
}

bool same_place(const AreaRecord& a, const json& e) {
  return e.value("x0", -1) == a.x0 && e.value("y0", -1) == a.y0 && e.value("x1", -1) == a.x1 &&
         e.value("y1", -1) == a.y1 && e.value("page", -1) == a.page;
}

AreaLook look_of(const json& e) {
  AreaLook l;
  l.label = text_member(e, "label");
  l.picture = text_member(e, "picture").value_or("");
  for (auto [key, dest] : {std::pair{"background", &l.background}, std::pair{"border", &l.border}}) {
    if (const auto s = text_member(e, key)) {
      *dest = text_a_color(*s);
      if (!*dest) throw std::runtime_error(std::string(key) + " is not a colour");
    }
  }
  if (const auto s = text_member(e, "label_place")) {
    const auto p = place_of(*s);
    if (!p) throw std::runtime_error("label_place is not above, below or none");
    l.place = *p;
  }
  return l;
}

}  // namespace

std::string fitxer_aspecte(const std::string& template_local) { return template_local + ".json"; }

bool te_aspecte(const Template& t) {
  for (const std::string& p : t.pagePictures)
    if (!p.empty()) return true;
  for (const AreaRecord& a : t.areas)
    if (!a.look.is_default()) return true;
  return false;
}

std::string aspecte_a_bytes(const Template& t) {
  json doc = json::object();
  doc["format"] = kLooksFormat;
  doc["version"] = kLooksVersion;
  json pages = json::array();
  for (std::size_t i = 0; i < t.pagePictures.size(); ++i)
    if (!t.pagePictures[i].empty())
      pages.push_back({{"page", i + 1}, {"picture", stored_name(t, t.pagePictures[i])}});
  doc["pages"] = std::move(pages);
  json areas = json::array();
  for (std::size_t i = 0; i < t.areas.size(); ++i) {
    const AreaRecord& a = t.areas[i];
    if (a.look.is_default()) continue;
    json e = {{"area", i + 1}, {"page", a.page}, {"x0", a.x0}, {"y0", a.y0}, {"x1", a.x1}, {"y1", a.y1}};
    if (a.look.label) e["label"] = *a.look.label;
    if (!a.look.picture.empty()) e["picture"] = stored_name(t, a.look.picture);
    if (a.look.background) e["background"] = color_a_text(*a.look.background);
    if (a.look.border) e["border"] = color_a_text(*a.look.border);
    e["label_place"] = place_name(a.look.place);
    areas.push_back(std::move(e));
  }
  doc["areas"] = std::move(areas);
  // Bad UTF-8 (which the model never holds) is replaced rather than thrown on.
  return doc.dump(1, ' ', false, json::error_handler_t::replace) + "\n";
}

std::optional<std::string> llegeix_aspecte(std::string_view bytes, Template& t) {
  if (bytes.size() > kMaxLooksBytes) return "the file is too large";
  if (json_nesting(bytes) > 16) return "the file is nested too deeply";
  const json doc = json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (doc.is_discarded()) return "the file is not valid JSON";
  try {
    if (!doc.is_object() || doc.value("format", std::string()) != kLooksFormat)
      return "the file is not a Padix looks file";
    if (int_member(doc, "version", 1, 1000) > kLooksVersion)
      return "the file was written by a newer Padix";
    std::vector<std::string> pages = t.pagePictures;
    std::vector<AreaLook> looks(t.areas.size());
    std::vector<bool> taken(t.areas.size(), false);
    if (const auto it = doc.find("pages"); it != doc.end()) {
      if (!it->is_array()) throw std::runtime_error("pages is not a list");
      for (const json& e : *it) {
        if (!e.is_object()) throw std::runtime_error("a page entry is not an object");
        const int page = int_member(e, "page", 1, 32767);
        if (page > t.pageCount) continue;  // a page the template no longer has
        if (pages.size() < static_cast<std::size_t>(page)) pages.resize(page);
        pages[page - 1] = text_member(e, "picture").value_or("");
      }
    }
    if (const auto it = doc.find("areas"); it != doc.end()) {
      if (!it->is_array()) throw std::runtime_error("areas is not a list");
      for (const json& e : *it) {
        if (!e.is_object()) throw std::runtime_error("an area entry is not an object");
        const int k = int_member(e, "area", 1, 32767);
        AreaLook l = look_of(e);
        std::size_t target = t.areas.size();
        if (static_cast<std::size_t>(k) <= t.areas.size() && !taken[k - 1] && same_place(t.areas[k - 1], e)) {
          target = static_cast<std::size_t>(k - 1);
        } else {
          // The area moved in the table: the one area with the same corners and page.
          int found = 0;
          for (std::size_t i = 0; i < t.areas.size(); ++i)
            if (!taken[i] && same_place(t.areas[i], e)) {
              ++found;
              target = i;
            }
          if (found != 1) continue;
        }
        taken[target] = true;
        looks[target] = std::move(l);
      }
    }
    t.pagePictures = std::move(pages);
    for (std::size_t i = 0; i < t.areas.size(); ++i) t.areas[i].look = std::move(looks[i]);
  } catch (const std::exception& e) {
    return e.what();
  }
  return std::nullopt;
}

int escriu_aspecte(const Template& t, const std::string& template_local) {
  const std::string path = fitxer_aspecte(template_local);
  if (!te_aspecte(t)) {
    std::error_code ec;
    fs::remove(path, ec);
    return 0;
  }
  return platform::replace_file_contents(path, aspecte_a_bytes(t));
}

std::optional<std::string> carrega_aspecte(const PathResolver& paths, Template& t, const std::string& template_local) {
  // Names keep the case they were typed in; the companion is found whatever its case.
  std::string path = fitxer_aspecte(template_local);
  std::error_code ec;
  if (!fs::exists(path, ec)) path = paths.resolve(path);
  if (!fs::exists(path, ec)) return std::nullopt;
  platform::ReadError why{};
  const auto bytes = platform::read_file(path, &why, kMaxLooksBytes);
  if (!bytes) return why == platform::ReadError::TooLarge ? "the file is too large" : "the file cannot be read";
  auto problem = llegeix_aspecte(*bytes, t);
  if (problem) {
    // The next save replaces it: a copy keeps what it held (a newer Padix's looks, say).
    fs::copy_file(path, path + ".bak", fs::copy_options::overwrite_existing, ec);
    if (!ec) *problem += "; a copy is kept as " + file_part(path) + ".bak";
  }
  return problem;
}

std::string color_a_text(Rgb c) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string s = "#";
  for (int shift = 20; shift >= 0; shift -= 4) s += digits[(c >> shift) & 0xF];
  return s;
}

std::optional<Rgb> text_a_color(std::string_view s) {
  auto trim = [](std::string_view v) {
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.remove_suffix(1);
    return v;
  };
  s = trim(s);
  if (s.size() == 7 && s[0] == '#') {
    Rgb v = 0;
    const auto r = std::from_chars(s.data() + 1, s.data() + 7, v, 16);
    if (r.ec != std::errc() || r.ptr != s.data() + 7) return std::nullopt;
    return v;
  }
  std::size_t open = s.find('(');
  if (open == std::string_view::npos || s.back() != ')') return std::nullopt;
  const std::string_view fn = trim(s.substr(0, open));
  if (fn != "rgb" && fn != "rgba") return std::nullopt;
  std::string_view args = s.substr(open + 1, s.size() - open - 2);
  Rgb out = 0;
  for (int i = 0; i < (fn == "rgb" ? 3 : 4); ++i) {
    const std::size_t comma = args.find(',');
    const std::string_view part = trim(args.substr(0, comma));
    if (i < 3) {
      double v = 0;
      const auto r = std::from_chars(part.data(), part.data() + part.size(), v);
      if (r.ec != std::errc() || r.ptr != part.data() + part.size() || !(v >= 0 && v <= 255))
        return std::nullopt;
      out = (out << 8) | static_cast<Rgb>(v + 0.5);
    } else if (part.empty()) {
      return std::nullopt;  // the opacity is not drawn
    }
    if (comma == std::string_view::npos) {
      if (i != (fn == "rgb" ? 2 : 3)) return std::nullopt;
      args = {};
    } else {
      args = args.substr(comma + 1);
    }
  }
  if (!trim(args).empty()) return std::nullopt;
  return out;
}

}  // namespace padix
