// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Finding the coloured marker in a 640 x 480 picture. A pixel belongs to the marker when its
// hue lies within kToleranciaTo of the marker colour's hue (OpenCV's 0..179 hue scale, so
// ±24 degrees), its saturation is at least kSaturacioMinima and its brightness at least
// kLluminositatMinima: shade and room light change brightness and saturation much more than
// hue. A red marker is matched more narrowly (kToleranciaVermell, kSaturacioVermell): skin,
// wood and orange things sit next to red on the hue circle and are paler.
//
// Among the patches of such pixels (kAreaMinima pixels or more) the marker is:
//   - inside the calibrated sheet, with a margin (see zona), when the sheet is known;
//   - not a patch that has stayed exactly where it is for kFramesEstatic searches (a red
//     picture printed on the sheet, a sweater on a chair);
//   - the patch nearest the marker's last position among those of about its size, while it was
//     seen lately; else the one closest to its size; else the largest.
// Its position is the patch's centre of mass.
//
// A colour without hue (grey, white, black: saturation below kSaturacioMinima) is matched by
// brightness instead, within kToleranciaGris, among unsaturated pixels.
#include <array>
#include <optional>

#include <opencv2/core.hpp>

namespace padix::marcam {

inline constexpr int kToleranciaTo = 12;
inline constexpr int kToleranciaVermell = 8;
inline constexpr int kSaturacioMinima = 80;
inline constexpr int kSaturacioVermell = 110;
inline constexpr int kLluminositatMinima = 50;
inline constexpr int kToleranciaGris = 40;
inline constexpr int kAreaMinima = 25;
// Searches (about 20 a second) a pixel must stay matched for to count as part of the scene.
inline constexpr int kFramesEstatic = 60;
// The sheet's margin, as a share of its size: a marker held on the sheet's edge still counts.
inline constexpr double kMargeZona = 0.12;

// A colour a marker can be followed by: saturated enough to stand out from paper and skin.
// A colour picked on the sheet itself (white, grey, cream) would follow the sheet.
bool color_seguible(int r, int g, int b);

// The least patch at 640 x 480 for a source whose own pictures are width x height: kAreaMinima
// of the source's own pixels, and never below a few pixels.
int area_minima_per(int width, int height);

struct Posicio {
  double x = 0, y = 0;  // camera pixels
  int area = 0;
};

class CercadorMarcador {
 public:
  CercadorMarcador(int r, int g, int b);
  // Only this quadrilateral (the sheet's corners in the picture: top-left, top-right,
  // bottom-right, bottom-left), grown by kMargeZona, is searched.
  void zona(const std::array<cv::Point2f, 4>& cantonades);
  // The least patch size, for sources whose own pictures are larger than 640 x 480 (a marker
  // shrinks with them).
  void area_minima(int pixels) { area_minima_ = pixels; }
  std::optional<Posicio> cerca(const cv::Mat& bgr);
  // The samples that matched in the last search (255 = marker colour), within the searched
  // part of the picture; for a coloured marker, every other pixel of every other row.
  const cv::Mat& mascara() const { return mascara_; }

 private:
  void color_mask(const cv::Mat& hsv, cv::Mat& out);
  bool coincideix(const uchar* bgr_pixel) const;
  int to_ = 0, sat_ = 0, llum_ = 0, tolerancia_ = kToleranciaTo, sat_minima_ = kSaturacioMinima;
  bool gris_ = false, vermell_ = false;
  int area_minima_ = kAreaMinima;
  cv::Rect roi_{0, 0, 0, 0};  // empty: the whole picture
  cv::Mat zona_;              // 255 inside the grown sheet, within roi_
  cv::Mat hsv_, mascara_, mascara2_, etiquetes_, stats_, centres_;
  cv::Mat quiet_;  // per pixel: searches it has stayed matched for (saturating)
  std::optional<Posicio> darrera_;
  int perdut_ = 0;  // searches since the marker was last seen
  double mida_ = 0;  // the marker's usual size, once seen
};

}  // namespace padix::marcam
