// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The overlay sheet of a page: its area outlines as a plain line drawing, written as a BMP
// ("Desar làmina", 10 pixels per template unit; "Desar mini-làmina", 1 pixel per unit), and the
// geometry that puts the same outlines on a printed page.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "files/template_file.h"
#include "model/template.h"

namespace padix {

inline constexpr int kSheetPixels = 1200;
inline constexpr int kMiniSheetPixels = 120;
inline constexpr int kTemplateUnits = 120;

// A black-on-white drawing, one byte per pixel (0 white, 1 black), rows top down.
struct SheetRaster {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> ink;
  bool at(int x, int y) const { return ink[static_cast<std::size_t>(y) * width + x] != 0; }
};

// Template units to a pixel of a square bitmap of `pixels` side: 10 units of a 1200-pixel sheet
// are pixel 100. The far edge (120) lands on the last pixel instead of falling off.
int unit_to_pixel(int unit, int pixels);

// The double frame (1,1)-(119,119) and (0,0)-(120,120), then every area of `page` in table
// order, each as a one-pixel outline; corners in any order.
SheetRaster dibuixa_lamina(const Template& t, i16 page, int pixels);

// A raster as a 1-bit Windows bitmap (white, black palette).
std::string bmp_bytes(const SheetRaster& r);

// The name a chosen file is saved as: upper case, ".BMP" added unless it already ends so;
// empty for an empty choice.
std::string nom_lamina(const std::string& chosen);

// What the sheet commands ask of the window: the busy pointer around the drawing and saving.
class SheetWindow {
 public:
  virtual ~SheetWindow() = default;
  virtual void set_busy(bool busy) = 0;
  // The page's composed sheet (colours, pictures, labels and the outlines) as BMP bytes of
  // `pixels` side, or nullopt to write the plain line drawing.
  virtual std::optional<std::string> composed_bmp(const Template&, i16 /*page*/, int /*pixels*/) {
    return std::nullopt;
  }
};

// "Desar làmina" (mini false) and "Desar mini-làmina" (mini true): asks for a file, draws the
// current page and writes it, replacing the file (crash-safe). A failed write says why in a
// message box; the pointer is always restored. Returns the local file written, or nullopt.
std::optional<std::string> desa_lamina(FileContext& c, SheetWindow& w, bool mini);

// A printed sheet: the overlay's 120 x 120 units stretched over a rectangle of the page, so the
// sheet lies on the whole active surface of a tablet of that size.
struct SheetRect {
  double left = 0, top = 0, width = 0, height = 0;
  double x(double unit) const { return left + unit * width / kTemplateUnits; }
  double y(double unit) const { return top + unit * height / kTemplateUnits; }
};

struct PaperSize {
  double width_mm = 210;
  double height_mm = 297;
};

// A4 and A3 portrait by name ("A4", "a3"); nullopt for any other.
std::optional<PaperSize> paper_by_name(const std::string& name);

// The pages a print covers: the current page, or every page 1..pageCount.
std::vector<i16> pagines_a_imprimir(const Template& t, bool all_pages);

// The outlines of one page in print order: the areas of the page, corners normalised.
struct SheetOutline {
  i16 x0, y0, x1, y1;
};
std::vector<SheetOutline> contorns_pagina(const Template& t, i16 page);

}  // namespace padix

namespace padix {

// A template file read for printing, with no window: its folder is the file's folder. nullopt
// on success, else why it could not be read (in the current language). Its looks come along; a
// damaged looks file is left out and said so in `warning`.
std::optional<std::string> llegeix_per_imprimir(const PathResolver& paths, const std::string& path,
                                                Template& out, std::string* warning = nullptr);

// The cover picture's local file, or empty when the template has none.
std::string fitxer_caratula(const PathResolver& paths, const Template& t);

}  // namespace padix
