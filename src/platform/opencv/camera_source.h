// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// One picture source for the tracker, the calibration window's preview and the tests: a camera
// number or device (V4L2), a video file, or any capture string OpenCV takes (a GStreamer
// pipeline, an address). Pictures come out as 640 x 480 BGR whatever the source's own size.
//
// A video file plays once at its recorded frame rate from the moment it is opened, as a live
// camera would show it: a slow reader skips frames rather than falling behind, and after the
// last frame the source has ended.
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>

namespace padix::platform::opencv {

inline constexpr int kAmplada = 640;
inline constexpr int kAlcada = 480;

class FontImatge {
 public:
  // Opens the source; a busy camera is tried again for up to espera_ocupada.
  bool obre(const std::string& font,
            std::chrono::milliseconds espera_ocupada = std::chrono::milliseconds(2000));
  void tanca();
  bool oberta() const { return cap_.isOpened(); }
  bool es_fitxer() const { return fitxer_; }
  // The next picture, waiting for it as the source paces it; false when the source failed or
  // a file has ended.
  bool llegeix(cv::Mat& bgr640);
  // Takes the next picture without decoding it.
  bool descarta();
  bool acabada() const { return acabada_; }
  // Mirrors every picture left to right and / or top to bottom (a mirrored camera): what the
  // teacher sees, clicks and the tracker follows is then the sheet as it is.
  void mirall(bool horitzontal, bool vertical) { mirall_h_ = horitzontal, mirall_v_ = vertical; }
  // The size of the source's own pictures, as of the last one read (0 x 0 before).
  cv::Size mida_font() const { return mida_; }
  // Off: a file gives every frame, as fast as it is read (for measuring, not for use).
  void ritme_real(bool on) { ritme_real_ = on; }

 private:
  bool prova(const std::string& font);
  // For a file: waits for the next frame's time, skipping those already past.
  bool espera_torn();
  cv::VideoCapture cap_;
  bool fitxer_ = false;
  bool acabada_ = false;
  bool ritme_real_ = true;
  double fps_ = 30;
  long long seguent_ = 0;  // index of the next frame of a file
  std::chrono::steady_clock::time_point inici_;
  cv::Mat cru_;
  cv::Size mida_;
  bool mirall_h_ = false, mirall_v_ = false;
};

// A source read on a thread of its own: every picture goes to `on_frame` on that thread. A
// camera that fails is reopened every second; a file that ends stops the thread's reading.
class FilCamera {
 public:
  using OnFrame = std::function<void(const cv::Mat& bgr640)>;
  FilCamera() = default;
  ~FilCamera() { atura(); }
  FilCamera(const FilCamera&) = delete;
  FilCamera& operator=(const FilCamera&) = delete;

  // Opens the source here (so a failure is known at once) and starts reading; pictures that
  // come sooner than interval_minim after the last one handed on are dropped undecoded.
  bool engega(const std::string& font, OnFrame on_frame,
              std::chrono::milliseconds interval_minim = std::chrono::milliseconds(0));
  // Stops reading and releases the source before returning.
  void atura();
  bool en_marxa() const { return thread_.joinable(); }
  // The source failed or a file ended, and no picture comes now.
  bool sense_imatge() const { return sense_imatge_; }
  // Set before engega: the pictures come mirrored (see FontImatge::mirall).
  void mirall(bool horitzontal, bool vertical) { src_.mirall(horitzontal, vertical); }
  // The source's own picture size, as of the last picture (0 x 0 before); read on the thread
  // that hands the pictures on, or after.
  cv::Size mida_font() const { return src_.mida_font(); }

 private:
  void bucle();
  std::string font_;
  OnFrame on_frame_;
  FontImatge src_;
  std::thread thread_;
  std::atomic<bool> aturar_{false};
  std::atomic<bool> sense_imatge_{false};
  std::chrono::milliseconds interval_minim_{0};
};

// OpenCV's own console messages (a missing camera, a backend that declines) are not ours.
void silencia_registre();

}  // namespace padix::platform::opencv
