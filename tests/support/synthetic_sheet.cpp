// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "support/synthetic_sheet.h"

#include <cmath>
#include <stdexcept>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

namespace padix::test_video {

Video fes_video(const std::string& path, const Guio& guio) {
  Video v;
  v.path = path;
  v.fps = guio.fps;
  for (int k = 0; k < 4; ++k) v.cantonades[k] = guio.cantonades[k];

  const std::vector<cv::Point2f> frame{{0, 0}, {640, 0}, {640, 480}, {0, 480}};
  std::vector<cv::Point2f> quad;
  for (const Punt& p : guio.cantonades)
    quad.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
  const cv::Mat h = cv::getPerspectiveTransform(frame, quad);
  auto a_camera = [&](double X, double Y) {
    std::vector<cv::Point2d> in{{X, Y}}, out;
    cv::perspectiveTransform(in, out, h);
    return Punt{out[0].x, out[0].y};
  };

  // The desk, lit from one side, and the white sheet with its area grid.
  cv::Mat escena(480, 640, CV_8UC3);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      const int llum = 70 + (x * 50) / 640;
      escena.at<cv::Vec3b>(y, x) = cv::Vec3b(static_cast<uchar>(llum), static_cast<uchar>(llum + 10),
                                             static_cast<uchar>(llum + 20));
    }
  std::vector<cv::Point> poly;
  for (const auto& q : quad) poly.emplace_back(cvRound(q.x), cvRound(q.y));
  cv::fillConvexPoly(escena, poly, cv::Scalar(225, 228, 230), cv::LINE_AA);
  for (int k = 1; k < 6; ++k) {
    const Punt a = a_camera(k * 640.0 / 6, 0), b = a_camera(k * 640.0 / 6, 480);
    cv::line(escena, {cvRound(a.x), cvRound(a.y)}, {cvRound(b.x), cvRound(b.y)}, cv::Scalar(40, 40, 40), 1,
             cv::LINE_AA);
    const Punt c = a_camera(0, k * 480.0 / 6), d = a_camera(640, k * 480.0 / 6);
    cv::line(escena, {cvRound(c.x), cvRound(c.y)}, {cvRound(d.x), cvRound(d.y)}, cv::Scalar(40, 40, 40), 1,
             cv::LINE_AA);
  }

  auto pinta = [](cv::Mat& img, const Taca& t, Punt at) {
    cv::ellipse(img, cv::Point2d(at.x, at.y), cv::Size2d(t.ample, t.alt), 0, 0, 360,
                cv::Scalar(t.bgr[0], t.bgr[1], t.bgr[2]), cv::FILLED, cv::LINE_AA);
  };
  for (const Taca& t : guio.taques)
    if (!t.amb_marcador) pinta(escena, t, t.centre);

  const cv::Size mida(guio.amplada, guio.alcada);
  cv::VideoWriter w(path, cv::CAP_FFMPEG, cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), guio.fps,
                    mida);
  if (!w.isOpened()) throw std::runtime_error("cannot write " + path);
  auto escriu = [&](const cv::Mat& original) {
    cv::Mat img;
    if (guio.mirall)
      cv::flip(original, img, 1);  // into a picture of its own: the scene stays as it is
    else
      img = original;
    if (mida == img.size()) {
      w.write(img);
    } else {
      cv::Mat scaled;
      cv::resize(img, scaled, mida, 0, 0, cv::INTER_LINEAR);
      w.write(scaled);
    }
    ++v.frames;
  };
  for (int i = 0; i < guio.frames_inicials; ++i) escriu(escena);
  const cv::Scalar color(guio.marcador_bgr[0], guio.marcador_bgr[1], guio.marcador_bgr[2]);
  for (const auto& [tx, ty] : guio.punts) {
    // The middle of the template unit, so the truth is the unit itself.
    const Punt c = a_camera((tx + 0.5) * 640.0 / 120.0, (ty + 0.5) * 480.0 / 120.0);
    Parada p{tx, ty, v.frames, guio.frames_parada, c};
    cv::Mat img = escena.clone();
    for (const Taca& t : guio.taques)
      if (t.amb_marcador) pinta(img, t, Punt{c.x + t.centre.x, c.y + t.centre.y});
    const double r = guio.radi_marcador;
    // Sub-pixel centre and radius (4 fractional bits): a small marker keeps its size.
    cv::circle(img, cv::Point(cvRound(c.x * 16), cvRound(c.y * 16)), cvRound(r * 16), color, cv::FILLED,
               cv::LINE_AA, 4);
    // The hand's shadow darkens one side of the marker a little.
    cv::ellipse(img, cv::Point2d(c.x + r / 3, c.y + r / 3), cv::Size2d(r * 2 / 3, r * 4 / 9), 30, 0, 180,
                color * 0.8, cv::FILLED, cv::LINE_AA);
    for (int i = 0; i < guio.frames_parada; ++i) escriu(img);
    v.parades.push_back(p);
    for (int i = 0; i < guio.frames_buit; ++i) escriu(escena);
  }
  return v;
}

}  // namespace padix::test_video
