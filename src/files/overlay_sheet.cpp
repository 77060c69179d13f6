// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "files/overlay_sheet.h"

#include "files/looks_file.h"
#include "i18n/sheet_texts.h"

#include <algorithm>

#include "common/file_names.h"
#include "common/path_resolver.h"
#include "common/text.h"
#include "files/file_texts.h"
#include "i18n/messages.h"
#include "platform/file_io.h"

namespace padix {

namespace {

void put_u16(std::string& out, unsigned v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
void put_u32(std::string& out, std::uint32_t v) {
  put_u16(out, v & 0xFFFF);
  put_u16(out, v >> 16);
}

void outline(SheetRaster& r, int ux0, int uy0, int ux1, int uy1) {
  const int x0 = unit_to_pixel(std::min(ux0, ux1), r.width);
  const int x1 = unit_to_pixel(std::max(ux0, ux1), r.width);
  const int y0 = unit_to_pixel(std::min(uy0, uy1), r.height);
  const int y1 = unit_to_pixel(std::max(uy0, uy1), r.height);
  auto set = [&](int x, int y) { r.ink[static_cast<std::size_t>(y) * r.width + x] = 1; };
  for (int x = x0; x <= x1; ++x) {
    set(x, y0);
    set(x, y1);
  }
  for (int y = y0; y <= y1; ++y) {
    set(x0, y);
    set(x1, y);
  }
}

}  // namespace

int unit_to_pixel(int unit, int pixels) {
  const long p = static_cast<long>(unit) * pixels / kTemplateUnits;
  return static_cast<int>(std::clamp<long>(p, 0, pixels - 1));
}

SheetRaster dibuixa_lamina(const Template& t, i16 page, int pixels) {
  SheetRaster r;
  r.width = r.height = pixels;
  r.ink.assign(static_cast<std::size_t>(pixels) * pixels, 0);
  outline(r, 1, 1, 119, 119);
  outline(r, 0, 0, 120, 120);
  for (const AreaRecord& a : t.areas)
    if (a.page == page) outline(r, a.x0, a.y0, a.x1, a.y1);
  return r;
}

std::string bmp_bytes(const SheetRaster& r) {
  const std::uint32_t stride = ((static_cast<std::uint32_t>(r.width) + 31) / 32) * 4;
  const std::uint32_t pixels = stride * static_cast<std::uint32_t>(r.height);
  const std::uint32_t offset = 14 + 40 + 8;
  std::string out;
  out.reserve(offset + pixels);
  out += "BM";
  put_u32(out, offset + pixels);
  put_u32(out, 0);
  put_u32(out, offset);
  put_u32(out, 40);
  put_u32(out, static_cast<std::uint32_t>(r.width));
  put_u32(out, static_cast<std::uint32_t>(r.height));  // positive: rows bottom up
  put_u16(out, 1);
  put_u16(out, 1);
  put_u32(out, 0);
  put_u32(out, pixels);
  put_u32(out, 3780);  // 96 dots per inch
  put_u32(out, 3780);
  put_u32(out, 2);
  put_u32(out, 2);
  put_u32(out, 0x00FFFFFF);  // index 0 white
  put_u32(out, 0x00000000);  // index 1 black
  std::string row(stride, '\0');
  for (int y = r.height - 1; y >= 0; --y) {
    std::fill(row.begin(), row.end(), '\0');
    for (int x = 0; x < r.width; ++x)
      if (r.at(x, y)) row[static_cast<std::size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
    out += row;
  }
  return out;
}

std::string nom_lamina(const std::string& chosen) {
  std::string name = upper(chosen);
  if (name.empty()) return name;
  if (name.size() < 4 || name.substr(name.size() - 4) != ".BMP") name += ".BMP";
  return name;
}

std::optional<std::string> desa_lamina(FileContext& c, SheetWindow& w, bool mini) {
  const Template& t = c.model.t;
  platform::FileDialogRequest req;
  req.title = tradueix("Enregistrar làmina de la pàgina actual");
  req.filter = tradueix("Làmines de tauleta  (*.BMP)") + "|*.BMP";
  req.initial_folder = c.p.paths.resolve(t.folder);
  const auto chosen = c.p.dialogs.save_file(req);
  if (!chosen) return std::nullopt;
  const std::string name = nom_lamina(*chosen);
  if (name.empty()) return std::nullopt;
  // The upper-cased name finds the file or folder as it is written on disk.
  const std::string local = c.p.paths.resolve(name);

  struct Busy {
    SheetWindow& w;
    explicit Busy(SheetWindow& win) : w(win) { w.set_busy(true); }
    ~Busy() { w.set_busy(false); }
  };
  int err = 0;
  {
    Busy busy(w);
    const int pixels = mini ? kMiniSheetPixels : kSheetPixels;
    auto bytes = w.composed_bmp(t, t.currentPage, pixels);
    if (!bytes) bytes = bmp_bytes(dibuixa_lamina(t, t.currentPage, pixels));
    err = platform::replace_file_contents(local, *bytes);
  }
  if (err != 0) {
    c.p.dialogs.message_box(en_idioma("No s'ha pogut desar la làmina ", "No se ha podido guardar la lámina ") +
                                local + ": " + text_errno(err) + ".",
                            "Padix", platform::MessageButtons::Ok, platform::MessageIcon::Error);
    return std::nullopt;
  }
  return local;
}

std::optional<PaperSize> paper_by_name(const std::string& name) {
  const std::string n = upper(trim(name));
  if (n == "A4") return PaperSize{210, 297};
  if (n == "A3") return PaperSize{297, 420};
  return std::nullopt;
}

std::vector<i16> pagines_a_imprimir(const Template& t, bool all_pages) {
  std::vector<i16> pages;
  if (!all_pages) {
    pages.push_back(t.currentPage);
    return pages;
  }
  // int: a 16-bit counter would wrap after page 32767 and never end.
  for (int p = 1; p <= t.pageCount; ++p) pages.push_back(static_cast<i16>(p));
  if (pages.empty()) pages.push_back(1);
  return pages;
}

std::vector<SheetOutline> contorns_pagina(const Template& t, i16 page) {
  std::vector<SheetOutline> out;
  for (const AreaRecord& a : t.areas) {
    if (a.page != page) continue;
    out.push_back({std::min(a.x0, a.x1), std::min(a.y0, a.y1), std::max(a.x0, a.x1),
                   std::max(a.y0, a.y1)});
  }
  return out;
}

}  // namespace padix

#include "files/pxd_import.h"
#include "files/pxw_format.h"
#include "files/template_paths.h"

namespace padix {

namespace {

class NoBeep : public platform::Beep {
 public:
  void beep() override {}
};

bool ends_with_upper(const std::string& s, const char* tail) {
  const std::string u = upper(s);
  const std::string t(tail);
  return u.size() >= t.size() && u.compare(u.size() - t.size(), t.size(), t) == 0;
}

}  // namespace

std::optional<std::string> llegeix_per_imprimir(const PathResolver& paths, const std::string& path,
                                                Template& out, std::string* warning) {
  const std::string local = paths.resolve(path);
  const bool pxd = ends_with_upper(path, ".PXD");
  if (!pxd && !ends_with_upper(path, ".PXW")) return missatge(Msg::WrongFormat) + ": " + path;
  platform::ReadError why{};
  const auto bytes = platform::read_file(local, &why);
  if (!bytes) {
    const int code = why == platform::ReadError::Missing || why == platform::ReadError::NotAFile ? 53 : 75;
    return missatge(Msg::ReadError) + path + " " + std::to_string(code) + " " + descripcio_error(code);
  }
  NoBeep beep;
  TemplateModel m(beep);
  m.t.folder = folder_part(local);
  const ReadOutcome r = pxd ? importa_pxd(m, *bytes) : llegeix_pxw(m, *bytes);
  if (r.status == ReadOutcome::Status::too_new) return missatge(Msg::FileTooNew);
  if (r.status == ReadOutcome::Status::bad_pages) return text_pagines_dos(r.value);
  if (r.status == ReadOutcome::Status::failed)
    return missatge(Msg::ReadError) + path + " " + std::to_string(r.error) + " " + descripcio_error(r.error);
  m.t.folder = folder_part(local);
  m.t.fileName = path;
  if (const auto bad_looks = carrega_aspecte(paths, m.t, local))
    if (warning) *warning = text_aspecte_danyat(fitxer_aspecte(local), *bad_looks);
  out = std::move(m.t);
  return std::nullopt;
}

std::string fitxer_caratula(const PathResolver& paths, const Template& t) {
  return t.coverPicture.empty() ? std::string() : fitxer_local(paths, t.folder, t.coverPicture);
}

}  // namespace padix
