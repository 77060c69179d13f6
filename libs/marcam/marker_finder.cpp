#include "marker_finder.h"

#include <algorithm>

#include <opencv2/imgproc.hpp>

namespace padix::marcam {

CercadorMarcador::CercadorMarcador(int r, int g, int b) {
  cv::Mat px(1, 1, CV_8UC3, cv::Scalar(b, g, r)), hsv;
  cv::cvtColor(px, hsv, cv::COLOR_BGR2HSV);
  const cv::Vec3b v = hsv.at<cv::Vec3b>(0, 0);
  to_ = v[0];
  sat_ = v[1];
  llum_ = v[2];
  gris_ = sat_ < kSaturacioMinima;
}

std::optional<Posicio> CercadorMarcador::cerca(const cv::Mat& bgr) {
  if (bgr.empty() || bgr.type() != CV_8UC3) return std::nullopt;
  cv::cvtColor(bgr, hsv_, cv::COLOR_BGR2HSV);
  if (gris_) {
    cv::inRange(hsv_, cv::Scalar(0, 0, std::max(0, llum_ - kToleranciaGris)),
                cv::Scalar(180, kSaturacioMinima - 1, std::min(255, llum_ + kToleranciaGris)),
                mascara_);
  } else {
    const int baix = to_ - kToleranciaTo, alt = to_ + kToleranciaTo;
    // Hue is a circle: red sits on both ends of the scale.
    cv::inRange(hsv_, cv::Scalar(std::max(0, baix), kSaturacioMinima, kLluminositatMinima),
                cv::Scalar(std::min(179, alt), 255, 255), mascara_);
    if (baix < 0 || alt > 179) {
      const int lo = baix < 0 ? 180 + baix : 0;
      const int hi = baix < 0 ? 179 : alt - 180;
      cv::inRange(hsv_, cv::Scalar(lo, kSaturacioMinima, kLluminositatMinima),
                  cv::Scalar(hi, 255, 255), mascara2_);
      cv::bitwise_or(mascara_, mascara2_, mascara_);
    }
  }
  const int n = cv::connectedComponentsWithStats(mascara_, etiquetes_, stats_, centres_, 8, CV_32S);
  int millor = 0, area = 0;
  for (int i = 1; i < n; ++i) {
    const int a = stats_.at<int>(i, cv::CC_STAT_AREA);
    if (a > area) area = a, millor = i;
  }
  if (millor == 0 || area < kAreaMinima) return std::nullopt;
  return Posicio{centres_.at<double>(millor, 0), centres_.at<double>(millor, 1), area};
}

}  // namespace padix::marcam
