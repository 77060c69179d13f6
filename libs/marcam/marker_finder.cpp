// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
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
  tolerancia_ = vermell_ ? kToleranciaVermell : kToleranciaTo;
  sat_minima_ = vermell_ ? kSaturacioVermell : kSaturacioMinima;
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

// OpenCV's hue of an 8-bit BGR pixel (0..179), for a pixel whose max > min.
static inline int hue_of(int b, int g, int r, int mx, int mn) {
  const int diff = mx - mn;
  int h;
  if (mx == r)
    h = (60 * (g - b)) / diff;
  else if (mx == g)
    h = 120 + (60 * (b - r)) / diff;
  else
    h = 240 + (60 * (r - g)) / diff;
  if (h < 0) h += 360;
  return (h / 2) % 180;
}

bool CercadorMarcador::coincideix(const uchar* px) const {
  const int b = px[0], g = px[1], r = px[2];
  const int mx = std::max(r, std::max(g, b)), mn = std::min(r, std::min(g, b));
  // Saturation as OpenCV gives it, 255 * (max - min) / max: most pixels (paper, desk) fail
  // this before any hue is worked out.
  if (mx < kLluminositatMinima || (mx - mn) * 255 < sat_minima_ * mx) return false;
  int d = std::abs(hue_of(b, g, r, mx, mn) - to_);
  if (d > 90) d = 180 - d;  // hue is a circle
  return d <= tolerancia_;
}

std::optional<Posicio> CercadorMarcador::cerca(const cv::Mat& bgr) {
  if (bgr.empty() || bgr.type() != CV_8UC3) return std::nullopt;
  // Only the sheet's part of the picture is looked at: the rest is never the marker.
  const cv::Rect roi = roi_.area() > 0 ? (roi_ & cv::Rect(0, 0, bgr.cols, bgr.rows))
                                       : cv::Rect(0, 0, bgr.cols, bgr.rows);
  if (roi.area() == 0) return std::nullopt;
  const bool zoned = roi_.area() > 0 && zona_.size() == roi.size();
  // A coloured marker is looked for on every other pixel of every other row, and each patch
  // found is then measured on all its pixels: a quarter of the work, the same position.
  const int pas = gris_ ? 1 : 2;
  if (gris_) {
    cv::cvtColor(bgr(roi), hsv_, cv::COLOR_BGR2HSV);
    color_mask(hsv_, mascara_);
    if (zoned) cv::bitwise_and(mascara_, zona_, mascara_);
  } else {
    mascara_.create((roi.height + 1) / 2, (roi.width + 1) / 2, CV_8U);
    for (int y = 0; y < mascara_.rows; ++y) {
      const uchar* px = bgr.ptr<uchar>(roi.y + 2 * y) + 3 * roi.x;
      const uchar* z = zoned ? zona_.ptr<uchar>(2 * y) : nullptr;
      uchar* m = mascara_.ptr<uchar>(y);
      for (int x = 0; x < mascara_.cols; ++x, px += 6)
        m[x] = (!z || z[2 * x]) && coincideix(px) ? 255 : 0;
    }
  }

  // Pixels matched, unchanged, search after search belong to the scene.
  if (quiet_.size() != mascara_.size()) quiet_ = cv::Mat::zeros(mascara_.size(), CV_8U);
  for (int y = 0; y < mascara_.rows; ++y) {
    const uchar* m = mascara_.ptr<uchar>(y);
    uchar* q = quiet_.ptr<uchar>(y);
    for (int x = 0; x < mascara_.cols; ++x) q[x] = m[x] ? static_cast<uchar>(q[x] < 255 ? q[x] + 1 : 255) : 0;
  }

  const int n = cv::connectedComponentsWithStats(mascara_, etiquetes_, stats_, centres_, 8, CV_32S);
  ++perdut_;
  const bool recent = darrera_ && perdut_ <= kMemoria;
  std::optional<Posicio> millor;
  double millor_cost = 0;
  for (int i = 1; i < n; ++i) {
    const int a_grossa = stats_.at<int>(i, cv::CC_STAT_AREA);
    if (a_grossa * pas * pas < area_minima_ / 2) continue;
    // A patch most of which has not moved for seconds is part of the scene.
    const cv::Rect box(stats_.at<int>(i, cv::CC_STAT_LEFT), stats_.at<int>(i, cv::CC_STAT_TOP),
                       stats_.at<int>(i, cv::CC_STAT_WIDTH), stats_.at<int>(i, cv::CC_STAT_HEIGHT));
    int still = 0;
    for (int y = box.y; y < box.y + box.height; ++y) {
      const int* l = etiquetes_.ptr<int>(y);
      const uchar* q = quiet_.ptr<uchar>(y);
      for (int x = box.x; x < box.x + box.width; ++x) still += l[x] == i && q[x] >= kFramesEstatic;
    }
    if (still * 2 > a_grossa) continue;
    Posicio p;
    if (pas == 1) {
      p = {centres_.at<double>(i, 0) + roi.x, centres_.at<double>(i, 1) + roi.y, a_grossa};
    } else {
      // Every pixel of the patch's box, a pixel wider than the samples reach.
      const cv::Rect fina = cv::Rect(2 * box.x - 2, 2 * box.y - 2, 2 * box.width + 4, 2 * box.height + 4) &
                            cv::Rect(0, 0, roi.width, roi.height);
      long long sx = 0, sy = 0;
      int a = 0;
      for (int y = fina.y; y < fina.y + fina.height; ++y) {
        const uchar* px = bgr.ptr<uchar>(roi.y + y) + 3 * (roi.x + fina.x);
        const uchar* z = zoned ? zona_.ptr<uchar>(y) + fina.x : nullptr;
        for (int x = fina.x; x < fina.x + fina.width; ++x, px += 3)
          if ((!z || z[x - fina.x]) && coincideix(px)) sx += x, sy += y, ++a;
      }
      if (a == 0) continue;
      p = {static_cast<double>(sx) / a + roi.x, static_cast<double>(sy) / a + roi.y, a};
    }
    if (p.area < area_minima_) continue;
    const double size = mida_ > 0 ? std::abs(std::log(p.area / mida_)) : 0;  // 0 = the marker's size
    double cost;
    if (recent && size < std::log(4.0))
      cost = std::hypot(p.x - darrera_->x, p.y - darrera_->y) + 20 * size;
    else if (mida_ > 0)
      cost = 1e4 + 100 * size;
    else
      cost = 1e6 - p.area;  // nothing known yet: the largest
    if (!millor || cost < millor_cost) millor = p, millor_cost = cost;
  }
  if (!millor) return std::nullopt;
  mida_ = mida_ > 0 ? 0.8 * mida_ + 0.2 * millor->area : millor->area;
  darrera_ = millor;
  perdut_ = 0;
  return millor;
}

}  // namespace padix::marcam
