// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "files/obf/obf_import.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <system_error>

#include "model/area_label.h"
#include "common/text.h"
#include "files/json_depth.h"
#include "files/looks_file.h"
#include "files/obf/obz_archive.h"
#include "files/obf/picture_sniff.h"
#include "files/template_file.h"
#include "platform/file_io.h"

namespace padix::obf {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

namespace {

constexpr int kMaxJsonNesting = 32;

struct Refused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

json parse(std::string_view text, const std::string& what) {
  if (text.size() > kMaxBoardBytes) throw Refused(what + " is larger than 8 MB");
  if (json_nesting(text) > kMaxJsonNesting) throw Refused(what + " is nested too deeply");
  json doc = json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded()) throw Refused(what + " is not valid JSON");
  if (!doc.is_object()) throw Refused(what + " is not a JSON object");
  return doc;
}

// Ids are strings in the format, but numbers turn up too.
std::optional<std::string> id_of(const json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number_integer()) return std::to_string(v.get<long long>());
  return std::nullopt;
}

std::string text_of(const json& o, const char* key) {
  const auto it = o.find(key);
  if (it == o.end() || !it->is_string()) return {};
  const auto& s = it->get_ref<const std::string&>();
  return s.size() > kMaxButtonText ? utf8_left(s, kMaxButtonText) : s;
}

// Only what the template file can hold.
std::string cp1252_only(std::string_view s) {
  std::string out;
  for (const char32_t c : utf8_decode(s))
    if (c != 0 && cp1252_code(c) >= 0) utf8_append(out, c);
  return out;
}

std::optional<double> number(const json& o, const char* key) {
  const auto it = o.find(key);
  if (it == o.end() || !it->is_number()) return std::nullopt;
  const double v = it->get<double>();
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

i16 unit(double fraction) {
  const double v = std::round(fraction * 120.0);
  return static_cast<i16>(std::clamp(v, 0.0, 120.0));
}

struct Board {
  std::string path;  // inside the set; empty for a lone .obf
  json doc;
};

class SetBuilder {
 public:
  SetBuilder(BoardFiles* files, std::string pictures_folder, ImportedSet& out)
      : files_(files), folder_(std::move(pictures_folder)), out_(out) {}

  void add_board(const std::string& path, json doc) {
    if (boards_.size() >= kMaxBoards) throw Refused("the set has more than " + std::to_string(kMaxBoards) + " boards");
    page_of_path_[path] = boards_.size() + 1;
    boards_.push_back({path, std::move(doc)});
  }

  bool known(const std::string& path) const { return page_of_path_.count(path) != 0; }

  std::optional<std::string> read(const std::string& path, std::size_t limit) {
    if (!files_) return std::nullopt;
    std::string error;
    auto bytes = files_->read(path, limit, error);
    if (!bytes && error.find("more than") != std::string::npos) throw Refused(error);
    return bytes;
  }

  // Boards named by the buttons' load_board paths, each read once, so cycles end.
  void follow_links() {
    for (std::size_t i = 0; i < boards_.size(); ++i) {
      for (const json& b : buttons(boards_[i].doc)) {
        const auto lb = b.find("load_board");
        if (lb == b.end() || !lb->is_object()) continue;
        const auto p = lb->find("path");
        if (p == lb->end() || !p->is_string()) continue;
        const auto inside = path_inside(p->get<std::string>());
        if (!inside) throw Refused("a board link \"" + p->get<std::string>() + "\" leaves the set");
        if (known(*inside)) continue;
        if (const auto text = read(*inside, kMaxBoardBytes)) add_board(*inside, parse(*text, *inside));
      }
    }
  }

  void build() {
    for (const Board& b : boards_) {
      if (const auto id = b.doc.find("id"); id != b.doc.end())
        if (const auto s = id_of(*id)) page_of_id_.emplace(*s, page_of_path_[b.path]);
    }
    Template& t = out_.t;
    t.formatVersion = 2;
    t.pageCount = static_cast<i16>(boards_.size());
    t.description = cp1252_only(text_of(boards_.front().doc, "name"));
    std::size_t total = 0;
    for (std::size_t i = 0; i < boards_.size(); ++i) {
      const i16 page = static_cast<i16>(i + 1);
      const json& doc = boards_[i].doc;
      const auto& list = buttons(doc);
      if (list.size() > kMaxButtonsPerBoard)
        throw Refused("a board has more than " + std::to_string(kMaxButtonsPerBoard) + " buttons");
      total += list.size();
      if (total > kMaxButtons) throw Refused("the set has more than " + std::to_string(kMaxButtons) + " buttons");
      build_page(doc, page, list);
    }
  }

 private:
  static const json& buttons(const json& doc) {
    static const json empty = json::array();
    const auto it = doc.find("buttons");
    if (it == doc.end()) return empty;
    if (!it->is_array()) throw Refused("a board's buttons are not a list");
    return *it;
  }

  void build_page(const json& doc, i16 page, const json& list) {
    std::map<std::string, const json*> by_id;
    for (const json& b : list)
      if (b.is_object())
        if (const auto it = b.find("id"); it != b.end())
          if (const auto id = id_of(*it)) by_id.emplace(*id, &b);

    // The grid's cells in reading order, then the buttons placed by position alone.
    struct Placed {
      const json* button;
      i16 x0, y0, x1, y1;
    };
    std::vector<Placed> placed;
    std::set<const json*> used;
    int rows = 0, columns = 0;
    const auto grid = doc.find("grid");
    if (grid != doc.end() && grid->is_object()) {
      const double rd = number(*grid, "rows").value_or(0), cd = number(*grid, "columns").value_or(0);
      if (rd > kMaxGridSide || cd > kMaxGridSide)
        throw Refused("a board's grid is larger than " + std::to_string(kMaxGridSide) + " by " +
                      std::to_string(kMaxGridSide));
      rows = rd >= 1 ? static_cast<int>(rd) : 0;
      columns = cd >= 1 ? static_cast<int>(cd) : 0;
      const auto order = grid->find("order");
      if (rows > 0 && columns > 0 && order != grid->end() && order->is_array()) {
        for (int r = 0; r < rows && r < static_cast<int>(order->size()); ++r) {
          const json& row = (*order)[static_cast<std::size_t>(r)];
          if (!row.is_array()) continue;
          for (int c = 0; c < columns && c < static_cast<int>(row.size()); ++c) {
            const auto id = id_of(row[static_cast<std::size_t>(c)]);
            if (!id) continue;
            const auto found = by_id.find(*id);
            if (found == by_id.end() || !used.insert(found->second).second) continue;
            placed.push_back({found->second, static_cast<i16>(c * 120 / columns),
                              static_cast<i16>(r * 120 / rows), static_cast<i16>((c + 1) * 120 / columns - 1),
                              static_cast<i16>((r + 1) * 120 / rows - 1)});
          }
        }
      }
    }
    for (const json& b : list)
      if (b.is_object() && !used.count(&b) && number(b, "left") && number(b, "top") && number(b, "width") &&
          number(b, "height")) {
        used.insert(&b);
        placed.push_back({&b, 0, 0, 119, 119});
      }

    for (Placed& p : placed) {
      const json& b = *p.button;
      if (const auto h = b.find("hidden"); h != b.end() && h->is_boolean() && h->get<bool>()) continue;
      const auto left = number(b, "left"), top = number(b, "top"), width = number(b, "width"),
                 height = number(b, "height");
      if (left && top && width && height && *width > 0 && *height > 0) {
        p.x0 = unit(*left);
        p.y0 = unit(*top);
        p.x1 = static_cast<i16>(std::max<int>(p.x0, unit(*left + *width) - 1));
        p.y1 = static_cast<i16>(std::max<int>(p.y0, unit(*top + *height) - 1));
      }
      AreaRecord a;
      a.page = page;
      a.x0 = p.x0, a.y0 = p.y0, a.x1 = p.x1, a.y1 = p.y1;
      // A board Padix wrote gives its areas back exactly.
      if (const auto c = b.find("ext_padix_area"); c != b.end() && c->is_array() && c->size() == 4) {
        i16 v[4];
        bool ok = true;
        for (std::size_t k = 0; k < 4; ++k) {
          ok = ok && (*c)[k].is_number_integer() && (*c)[k].get<long long>() >= 0 && (*c)[k].get<long long>() <= 119;
          v[k] = ok ? static_cast<i16>((*c)[k].get<long long>()) : 0;
        }
        if (ok) a.x0 = v[0], a.y0 = v[1], a.x1 = v[2], a.y1 = v[3];
      }
      a.clamp_corners();
      const std::string label = text_of(b, "label");
      const auto own = b.find("ext_padix_text");
      if (own != b.end() && own->is_string() && own->get_ref<const std::string&>().size() <= 32000) {
        a.text = cp1252_only(own->get<std::string>());
        if (find_ignore_case(a.text, "{|EXECUTA") != std::string::npos)
          out_.programs.push_back(static_cast<int>(out_.t.areas.size()) + 1);
        if (const auto l = b.find("ext_padix_label"); l != b.end() && l->is_string()) a.look.label = l->get<std::string>();
      } else {
        std::string words = text_of(b, "vocalization");
        if (words.empty()) words = label;
        a.text = text_tecles(words);
        if (const auto lb = b.find("load_board"); lb != b.end() && lb->is_object())
          if (const auto target = board_page(*lb)) a.text += "{|Pagina " + std::to_string(*target) + "}";
        if (label != area_label(a.text)) a.look.label = label;
      }
      for (auto [key, dest] : {std::pair{"background_color", &a.look.background}, std::pair{"border_color", &a.look.border}})
        if (const auto it = b.find(key); it != b.end() && it->is_string()) *dest = text_a_color(it->get<std::string>());
      const std::string place = text_of(b, "ext_padix_label_place");
      if (place == "above") a.look.place = LabelPlace::above;
      if (place == "none") a.look.place = LabelPlace::none;
      if (const auto img = b.find("image_id"); img != b.end())
        if (const auto id = id_of(*img)) a.look.picture = picture(doc, page, *id);
      out_.t.areas.push_back(std::move(a));
    }
    if (const auto pic = doc.find("ext_padix_page_picture"); pic != doc.end())
      if (const auto id = id_of(*pic)) {
        const std::string name = picture(doc, page, *id);
        if (!name.empty()) {
          out_.t.pagePictures.resize(static_cast<std::size_t>(page));
          out_.t.pagePictures[static_cast<std::size_t>(page - 1)] = name;
        }
      }
  }

  std::optional<std::size_t> board_page(const json& lb) {
    if (const auto p = lb.find("path"); p != lb.end() && p->is_string())
      if (const auto inside = path_inside(p->get<std::string>()))
        if (const auto it = page_of_path_.find(*inside); it != page_of_path_.end()) return it->second;
    if (const auto i = lb.find("id"); i != lb.end())
      if (const auto id = id_of(*i))
        if (const auto it = page_of_id_.find(*id); it != page_of_id_.end()) return it->second;
    return std::nullopt;
  }

  // The picture of an image id of the board, as a file name for the template; empty when the
  // board has no such image or only a web address for it.
  std::string picture(const json& doc, i16 page, const std::string& id) {
    const auto images = doc.find("images");
    if (images == doc.end() || !images->is_array()) return {};
    for (const json& im : *images) {
      if (!im.is_object()) continue;
      const auto iid = im.find("id");
      if (iid == im.end() || id_of(*iid) != id) continue;
      std::string key;
      std::optional<std::string> bytes;
      const std::string data = im.contains("data") && im["data"].is_string() ? im["data"].get<std::string>() : "";
      const std::string path = text_of(im, "path");
      if (!data.empty()) {
        key = "board" + std::to_string(page) + ":" + id;
        if (const auto it = names_.find(key); it != names_.end()) return it->second;
        bytes = data_uri_bytes(data, kMaxPictureBytes);
        if (!bytes) throw Refused("the picture " + id + " is not a readable data address or is larger than 16 MB");
      } else if (!path.empty()) {
        const auto inside = path_inside(path);
        if (!inside) throw Refused("the picture path \"" + path + "\" leaves the set");
        key = "path:" + *inside;
        if (const auto it = names_.find(key); it != names_.end()) return it->second;
        bytes = read(*inside, kMaxPictureBytes);
        if (!bytes) return {};
      } else {
        return {};  // a web address: nothing is fetched
      }
      const auto kind = sniff_picture(*bytes);
      if (!kind) return {};
      if (too_large(*kind))
        throw Refused("the picture " + id + " is larger than " + std::to_string(kMaxPictureSide) + " pixels a side");
      const std::string name = folder_ + "/img" + std::to_string(out_.pictures.size() + 1) + "." + kind->extension;
      out_.pictures.push_back({name, std::move(*bytes)});
      names_.emplace(key, name);
      return name;
    }
    return {};
  }

  BoardFiles* files_;
  std::string folder_;
  ImportedSet& out_;
  std::vector<Board> boards_;
  std::map<std::string, std::size_t> page_of_path_;
  std::map<std::string, std::size_t> page_of_id_;
  std::map<std::string, std::string> names_;
};

class ZipFiles : public BoardFiles {
 public:
  explicit ZipFiles(ZipReader& z) : z_(z) {}
  std::optional<std::string> read(const std::string& path, std::size_t limit, std::string& error) override {
    auto bytes = z_.read(path, error);
    if (bytes && bytes->size() > limit) {
      error = path + " is larger than " + std::to_string(limit >> 20) + " MB: more than allowed";
      return std::nullopt;
    }
    return bytes;
  }

 private:
  ZipReader& z_;
};

class FolderFiles : public BoardFiles {
 public:
  explicit FolderFiles(std::string folder) : folder_(std::move(folder)) {}
  std::optional<std::string> read(const std::string& path, std::size_t limit, std::string& error) override {
    platform::ReadError why{};
    auto bytes = platform::read_file(folder_ + "/" + path, &why, limit);
    if (!bytes && why == platform::ReadError::TooLarge)
      error = path + " is larger than " + std::to_string(limit >> 20) + " MB: more than allowed";
    return bytes;
  }

 private:
  std::string folder_;
};

std::optional<std::string> run(SetBuilder& s) {
  try {
    s.follow_links();
    s.build();
  } catch (const Refused& e) {
    return e.what();
  } catch (const std::exception& e) {
    return std::string("the board is malformed: ") + e.what();
  }
  return std::nullopt;
}

}  // namespace

void treu_programes(ImportedSet& set) {
  for (const int k : set.programs) {
    std::string& text = set.t.area(k).text;
    for (std::size_t at; (at = find_ignore_case(text, "{|EXECUTA")) != std::string::npos;) {
      // The command up to its own closing brace; braces inside it nest.
      std::size_t end = at + 1;
      int depth = 1;
      for (; end < text.size() && depth > 0; ++end) {
        if (text[end] == '{') ++depth;
        else if (text[end] == '}') --depth;
      }
      text.erase(at, end - at);
    }
  }
  set.programs.clear();
}

std::string text_tecles(std::string_view words) {
  std::string out;
  bool space = false;
  for (const char32_t c : utf8_decode(words)) {
    if (c == U'\n' || c == U'\r' || c == U'\t' || c == U' ') {
      space = !out.empty();
      continue;
    }
    if (c == 0 || cp1252_code(c) < 0) continue;
    if (space) out += ' ';
    space = false;
    switch (c) {
      case U'+': case U'^': case U'%': case U'~': case U'(': case U')': case U'{': case U'}':
      case U'[': case U']':
        out += '{';
        utf8_append(out, c);
        out += '}';
        break;
      default: utf8_append(out, c);
    }
  }
  if (!out.empty()) out += ' ';
  return out;
}

std::optional<std::string> importa_tauler(BoardFiles& files, const std::string& root,
                                          const std::string& pictures_folder, ImportedSet& out) {
  SetBuilder s(&files, pictures_folder, out);
  try {
    const auto inside = path_inside(root);
    if (!inside) return "the first board's path \"" + root + "\" leaves the set";
    std::string error;
    const auto text = files.read(*inside, kMaxBoardBytes, error);
    if (!text) return error.empty() ? "the board " + root + " cannot be read" : error;
    s.add_board(*inside, parse(*text, *inside));
  } catch (const Refused& e) {
    return e.what();
  }
  return run(s);
}

std::optional<std::string> importa_obz(std::string_view bytes, const std::string& pictures_folder,
                                       ImportedSet& out) {
  std::string error;
  const auto zip = ZipReader::open(bytes, error);
  if (!zip) return error;
  ZipFiles files(*zip);
  SetBuilder s(&files, pictures_folder, out);
  try {
    const auto manifest_text = files.read("manifest.json", kMaxBoardBytes, error);
    if (!manifest_text) return "the archive has no manifest.json";
    const json manifest = parse(*manifest_text, "manifest.json");
    const auto root = manifest.find("root");
    if (root == manifest.end() || !root->is_string()) return "manifest.json names no root board";
    const auto root_path = path_inside(root->get<std::string>());
    if (!root_path) return "the root board's path \"" + root->get<std::string>() + "\" leaves the set";
    const auto root_text = files.read(*root_path, kMaxBoardBytes, error);
    if (!root_text) return error;
    s.add_board(*root_path, parse(*root_text, *root_path));
    // Then the boards the manifest lists, in its order.
    const auto paths = manifest.find("paths");
    if (paths != manifest.end() && paths->is_object()) {
      const auto boards = paths->find("boards");
      if (boards != paths->end() && boards->is_object())
        for (const auto& [id, p] : boards->items()) {
          if (!p.is_string()) continue;
          const auto inside = path_inside(p.get<std::string>());
          if (!inside) return "the board path \"" + p.get<std::string>() + "\" leaves the set";
          if (s.known(*inside)) continue;
          const auto text = files.read(*inside, kMaxBoardBytes, error);
          if (!text) return error;
          s.add_board(*inside, parse(*text, *inside));
        }
    }
  } catch (const Refused& e) {
    return e.what();
  }
  return run(s);
}

std::optional<std::string> importa_obf(std::string_view text, const std::string& folder,
                                       const std::string& pictures_folder, ImportedSet& out) {
  FolderFiles files(folder);
  SetBuilder s(folder.empty() ? nullptr : &files, pictures_folder, out);
  try {
    s.add_board("", parse(text, "the board"));
  } catch (const Refused& e) {
    return e.what();
  }
  return run(s);
}

std::optional<std::string> importa_fitxer_obf(const std::string& out_pxw, const std::string& board_path,
                                              bool keep_programs, int* removed) {
  const fs::path out(out_pxw);
  std::string ext = out.extension().string();
  if (upper(ext) != ".PXW") return out_pxw + ": the template's name must end in .pxw";
  platform::ReadError why{};
  const auto bytes = platform::read_file(board_path, &why, 128u << 20);
  if (!bytes)
    return board_path + (why == platform::ReadError::TooLarge ? ": larger than 128 MB" : ": cannot be read");
  const std::string pictures = out.stem().string() + "_imatges";
  ImportedSet set;
  const bool zip = bytes->size() >= 4 && bytes->compare(0, 4, "PK\x03\x04") == 0;
  const std::string beside = fs::absolute(fs::path(board_path)).parent_path().string();
  const auto problem = zip ? importa_obz(*bytes, pictures, set) : importa_obf(*bytes, beside, pictures, set);
  if (problem) return board_path + ": " + *problem;
  if (removed) *removed = keep_programs ? 0 : static_cast<int>(set.programs.size());
  if (!keep_programs) treu_programes(set);

  const fs::path folder = fs::absolute(out).parent_path();
  set.t.fileName = fs::absolute(out).string();
  set.t.folder = folder.string();
  std::vector<fs::path> written;
  auto undo = [&] {
    std::error_code ec;
    for (const fs::path& p : written) fs::remove(p, ec);
    fs::remove(folder / pictures, ec);  // only when empty
  };
  if (!set.pictures.empty()) {
    std::error_code ec;
    fs::create_directories(folder / pictures, ec);
    for (const PictureFile& p : set.pictures) {
      const fs::path target = folder / p.name;
      if (const int err = platform::replace_file_contents(target.string(), p.bytes); err != 0) {
        undo();
        return target.string() + ": " + std::error_code(err, std::generic_category()).message();
      }
      written.push_back(target);
    }
  }
  if (const auto failed = escriu_plantilla(set.t, out.string())) {
    undo();
    return out_pxw + ": " + *failed;
  }
  return std::nullopt;
}

}  // namespace padix::obf
