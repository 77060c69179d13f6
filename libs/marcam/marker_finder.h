#pragma once
// Finding the coloured marker in a 640 x 480 picture. A pixel belongs to the marker when its
// hue lies within kToleranciaTo of the marker colour's hue (OpenCV's 0..179 hue scale, so
// ±24 degrees), its saturation is at least kSaturacioMinima and its brightness at least
// kLluminositatMinima: shade and room light change brightness and saturation much more than
// hue. The marker is the largest patch of such pixels, when it covers kAreaMinima pixels or
// more; its position is the patch's centre of mass.
//
// A colour without hue (grey, white, black: saturation below kSaturacioMinima) is matched by
// brightness instead, within kToleranciaGris, among unsaturated pixels.
#include <optional>

#include <opencv2/core.hpp>

namespace padix::marcam {

inline constexpr int kToleranciaTo = 12;
inline constexpr int kSaturacioMinima = 80;
inline constexpr int kLluminositatMinima = 50;
inline constexpr int kToleranciaGris = 40;
inline constexpr int kAreaMinima = 25;

struct Posicio {
  double x = 0, y = 0;  // camera pixels
  int area = 0;
};

class CercadorMarcador {
 public:
  CercadorMarcador(int r, int g, int b);
  std::optional<Posicio> cerca(const cv::Mat& bgr);
  // The pixels that matched in the last search (255 = marker colour).
  const cv::Mat& mascara() const { return mascara_; }

 private:
  int to_ = 0, sat_ = 0, llum_ = 0;
  bool gris_ = false;
  cv::Mat hsv_, mascara_, mascara2_, etiquetes_, stats_, centres_;
};

}  // namespace padix::marcam
