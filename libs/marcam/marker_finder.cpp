#include "marker_finder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <opencv2/imgproc.hpp>

namespace padix::marcam {

namespace {

// Searches after which the last position no longer guides the choice.
constexpr int kMemoria = 20;

}  // namespace

int area_minima_per(int width, int height) {
  if (width <= 0 || height <= 0) return kAreaMinima;
  const double share = 640.0 * 480.0 / (static_cast<double>(width) * height);
  return std::clamp(static_cast<int>(std::lround(kAreaMinima * share)), 8, kAreaMinima);
}

bool color_seguible(int r, int g, int b) {
  cv::Mat px(1, 1, CV_8UC3, cv::Scalar(b, g, r)), hsv;
  cv::cvtColor(px, hsv, cv::COLOR_BGR2HSV);
  const cv::Vec3b v = hsv.at<cv::Vec3b>(0, 0);
  return v[1] >= kSaturacioMinima && v[2] >= kLluminositatMinima;
}

CercadorMarcador::CercadorMarcador(int r, int g, int b) {
  cv::Mat px(1, 1, CV_8UC3, cv::Scalar(b, g, r)), hsv;
  cv::cvtColor(px, hsv, cv::COLOR_BGR2HSV);
  const cv::Vec3b v = hsv.at<cv::Vec3b>(0, 0);
  to_ = v[0];
  sat_ = v[1];
  llum_ = v[2];
  gris_ = sat_ < kSaturacioMinima;
  vermell_ = !gris_ && (to_ <= 10 || to_ >= 170);
}

void CercadorMarcador::zona(const std::array<cv::Point2f, 4>& c) {
  cv::Point2f mig(0, 0);
  for (const auto& p : c) mig += p * 0.25f;
  std::vector<cv::Point> poly;
  for (const auto& p : c) {
    const cv::Point2f q = mig + (p - mig) * static_cast<float>(1 + kMargeZona);
    poly.emplace_back(cvRound(q.x), cvRound(q.y));
  }
  const cv::Rect all(0, 0, 640, 480);
  roi_ = cv::boundingRect(poly) & all;
  if (roi_.area() == 0) return;
  zona_ = cv::Mat::zeros(roi_.size(), CV_8U);
  for (auto& p : poly) p -= roi_.tl();
  cv::fillConvexPoly(zona_, poly, cv::Scalar(255));
  quiet_.release();
}

void CercadorMarcador::color_mask(const cv::Mat& hsv, cv::Mat& out) {
  if (gris_) {
    cv::inRange(hsv, cv::Scalar(0, 0, std::max(0, llum_ - kToleranciaGris)),
                cv::Scalar(180, kSaturacioMinima - 1, std::min(255, llum_ + kToleranciaGris)), out);
    return;
  }
  const int tol = vermell_ ? kToleranciaVermell : kToleranciaTo;
  const int sat = vermell_ ? kSaturacioVermell : kSaturacioMinima;
  const int baix = to_ - tol, alt = to_ + tol;
  // Hue is a circle: red sits on both ends of the scale.
  cv::inRange(hsv, cv::Scalar(std::max(0, baix), sat, kLluminositatMinima),
              cv::Scalar(std::min(179, alt), 255, 255), out);
  if (baix < 0 || alt > 179) {
    const int lo = baix < 0 ? 180 + baix : 0;
    const int hi = baix < 0 ? 179 : alt - 180;
    cv::inRange(hsv, cv::Scalar(lo, sat, kLluminositatMinima), cv::Scalar(hi, 255, 255), mascara2_);
    cv::bitwise_or(out, mascara2_, out);
  }
}

std::optional<Posicio> CercadorMarcador::cerca(const cv::Mat& bgr) {
  if (bgr.empty() || bgr.type() != CV_8UC3) return std::nullopt;
  // Only the sheet's part of the picture is converted: the rest is never the marker.
  const cv::Rect roi = roi_.area() > 0 ? (roi_ & cv::Rect(0, 0, bgr.cols, bgr.rows))
                                       : cv::Rect(0, 0, bgr.cols, bgr.rows);
  if (roi.area() == 0) return std::nullopt;
  cv::cvtColor(bgr(roi), hsv_, cv::COLOR_BGR2HSV);
  color_mask(hsv_, mascara_);
  if (roi_.area() > 0 && zona_.size() == mascara_.size()) cv::bitwise_and(mascara_, zona_, mascara_);

  // Pixels matched, unchanged, search after search belong to the scene.
  if (quiet_.size() != mascara_.size()) quiet_ = cv::Mat::zeros(mascara_.size(), CV_8U);
  cv::Mat matched = mascara_ > 0;
  cv::add(quiet_, cv::Scalar(1), quiet_, matched);
  quiet_.setTo(0, ~matched);
  cv::Mat fixed = quiet_ >= kFramesEstatic;

  const int n = cv::connectedComponentsWithStats(mascara_, etiquetes_, stats_, centres_, 8, CV_32S);
  ++perdut_;
  const bool recent = darrera_ && perdut_ <= kMemoria;
  int millor = 0;
  double millor_cost = 0;
  for (int i = 1; i < n; ++i) {
    const int a = stats_.at<int>(i, cv::CC_STAT_AREA);
    if (a < area_minima_) continue;
    // A patch most of which has not moved for seconds is part of the scene.
    const cv::Rect box(stats_.at<int>(i, cv::CC_STAT_LEFT), stats_.at<int>(i, cv::CC_STAT_TOP),
                       stats_.at<int>(i, cv::CC_STAT_WIDTH), stats_.at<int>(i, cv::CC_STAT_HEIGHT));
    const int still = cv::countNonZero((etiquetes_(box) == i) & fixed(box));
    if (still * 2 > a) continue;
    const double cx = centres_.at<double>(i, 0) + roi.x, cy = centres_.at<double>(i, 1) + roi.y;
    const double size = mida_ > 0 ? std::abs(std::log(a / mida_)) : 0;  // 0 = the marker's size
    double cost;
    if (recent && size < std::log(4.0))
      cost = std::hypot(cx - darrera_->x, cy - darrera_->y) + 20 * size;
    else if (mida_ > 0)
      cost = 1e4 + 100 * size;
    else
      cost = 1e6 - a;  // nothing known yet: the largest
    if (millor == 0 || cost < millor_cost) millor = i, millor_cost = cost;
  }
  if (millor == 0) return std::nullopt;
  const int area = stats_.at<int>(millor, cv::CC_STAT_AREA);
  Posicio p{centres_.at<double>(millor, 0) + roi.x, centres_.at<double>(millor, 1) + roi.y, area};
  mida_ = mida_ > 0 ? 0.8 * mida_ + 0.2 * area : area;
  darrera_ = p;
  perdut_ = 0;
  return p;
}

}  // namespace padix::marcam
