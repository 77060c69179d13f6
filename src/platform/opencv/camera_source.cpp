// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "platform/opencv/camera_source.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include <opencv2/core/utils/logger.hpp>
#include <opencv2/imgproc.hpp>

namespace padix::platform::opencv {

namespace {

using Clock = std::chrono::steady_clock;

bool tot_xifres(const std::string& s) {
  return !s.empty() && s.size() <= 3 &&
         std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

bool es_fitxer_regular(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

void silencia_registre() {
  static const bool done = [] {
    cv::utils::logging::setLogLevel(cv::utils::logging::LOG_LEVEL_SILENT);
    return true;
  }();
  (void)done;
}

bool FontImatge::prova(const std::string& font) {
  cap_.release();
  if (tot_xifres(font)) {
    cap_.open(std::stoi(font), cv::CAP_V4L2);
  } else if (font.rfind("/dev/", 0) == 0) {
    cap_.open(font, cv::CAP_V4L2);
  } else if (fitxer_) {
    if (!cap_.open(font, cv::CAP_FFMPEG)) cap_.open(font, cv::CAP_ANY);
  } else {
    cap_.open(font, cv::CAP_ANY);
  }
  if (!cap_.isOpened()) return false;
  if (!fitxer_) {
    // A camera that another program holds opens but delivers nothing.
    cap_.set(cv::CAP_PROP_FRAME_WIDTH, kAmplada);
    cap_.set(cv::CAP_PROP_FRAME_HEIGHT, kAlcada);
    if (!cap_.read(cru_) || cru_.empty()) {
      cap_.release();
      return false;
    }
  }
  return true;
}

bool FontImatge::obre(const std::string& font, std::chrono::milliseconds espera_ocupada) {
  silencia_registre();
  tanca();
  fitxer_ = es_fitxer_regular(font);
  const auto limit = Clock::now() + espera_ocupada;
  bool ok = prova(font);
  // Only a camera that is there can be busy; anything else fails at once.
  const std::string dispositiu = tot_xifres(font) ? "/dev/video" + font : font;
  struct stat st {};
  const bool camera = dispositiu.rfind("/dev/", 0) == 0 && ::stat(dispositiu.c_str(), &st) == 0 &&
                      S_ISCHR(st.st_mode);
  while (!ok && camera && Clock::now() < limit) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ok = prova(font);
  }
  if (!ok) return false;
  if (fitxer_) {
    const double fps = cap_.get(cv::CAP_PROP_FPS);
    fps_ = std::isfinite(fps) && fps >= 1 && fps <= 240 ? fps : 25;
  }
  seguent_ = 0;
  inici_ = Clock::now();
  return true;
}

void FontImatge::tanca() {
  cap_.release();
  acabada_ = false;
  cru_.release();
}

bool FontImatge::espera_torn() {
  if (!fitxer_ || !ritme_real_) return true;
  const auto periode = std::chrono::duration<double>(1.0 / fps_);
  // Frames whose time has already passed are skipped unseen.
  const double transcorregut = std::chrono::duration<double>(Clock::now() - inici_).count();
  const auto degut = static_cast<long long>(std::floor(transcorregut * fps_));
  while (seguent_ < degut) {
    if (!cap_.grab()) {
      acabada_ = true;
      return false;
    }
    ++seguent_;
  }
  std::this_thread::sleep_until(
      inici_ + std::chrono::duration_cast<Clock::duration>(periode * static_cast<double>(seguent_)));
  return true;
}

bool FontImatge::descarta() {
  if (!cap_.isOpened() || acabada_) return false;
  if (!cru_.empty()) {
    cru_.release();
    return true;
  }
  if (!espera_torn()) return false;
  if (!cap_.grab()) {
    if (fitxer_) acabada_ = true;
    return false;
  }
  ++seguent_;
  return true;
}

bool FontImatge::llegeix(cv::Mat& bgr640) {
  if (!cap_.isOpened() || acabada_) return false;
  if (fitxer_) {
    if (!espera_torn()) return false;
    if (!cap_.read(cru_) || cru_.empty()) {
      acabada_ = true;
      return false;
    }
    ++seguent_;
  } else if (cru_.empty()) {
    if (!cap_.read(cru_) || cru_.empty()) return false;
  }
  mida_ = cru_.size();
  if (cru_.cols == kAmplada && cru_.rows == kAlcada && cru_.type() == CV_8UC3) {
    cru_.copyTo(bgr640);
  } else {
    cv::Mat color;
    if (cru_.channels() == 1)
      cv::cvtColor(cru_, color, cv::COLOR_GRAY2BGR);
    else if (cru_.channels() == 4)
      cv::cvtColor(cru_, color, cv::COLOR_BGRA2BGR);
    else
      color = cru_;
    // Bilinear: at 2 x 1.5 it averages each picture pixel's neighbours as area averaging
    // would, at a third of its cost for a 1280 x 720 camera.
    cv::resize(color, bgr640, cv::Size(kAmplada, kAlcada), 0, 0, cv::INTER_LINEAR);
  }
  if (mirall_h_ || mirall_v_) cv::flip(bgr640, bgr640, mirall_h_ && mirall_v_ ? -1 : mirall_h_ ? 1 : 0);
  cru_.release();
  return true;
}

bool FilCamera::engega(const std::string& font, OnFrame on_frame,
                       std::chrono::milliseconds interval_minim) {
  atura();
  interval_minim_ = interval_minim;
  font_ = font;
  on_frame_ = std::move(on_frame);
  if (!src_.obre(font)) return false;
  aturar_ = false;
  sense_imatge_ = false;
  thread_ = std::thread([this] { bucle(); });
  return true;
}

void FilCamera::atura() {
  aturar_ = true;
  if (thread_.joinable()) thread_.join();
  src_.tanca();
}

void FilCamera::bucle() {
  cv::Mat frame;
  auto darrera = Clock::now() - interval_minim_;
  while (!aturar_) {
    // Pictures come at the camera's pace; those sooner than wanted are taken and dropped
    // without being decoded.
    if (Clock::now() - darrera < interval_minim_) {
      if (src_.descarta()) continue;
    } else if (src_.llegeix(frame)) {
      darrera = Clock::now();
      sense_imatge_ = false;
      on_frame_(frame);
      continue;
    }
    sense_imatge_ = true;
    if (src_.es_fitxer()) {
      // A file plays once: wait to be stopped.
      while (!aturar_) std::this_thread::sleep_for(std::chrono::milliseconds(20));
      break;
    }
    // The camera went away: try it again now and then, without blocking the stop.
    src_.tanca();
    for (int i = 0; i < 50 && !aturar_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (!aturar_) src_.obre(font_, std::chrono::milliseconds(0));
  }
}

}  // namespace padix::platform::opencv
