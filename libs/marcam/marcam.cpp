// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "marcam.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <mutex>
#include <optional>

#include "files/profile_files.h"
#include "calibrated_zone.h"
#include "common/swallowed.h"
#include "marker_finder.h"
#include "platform/opencv/camera_source.h"
#include "tracker/ajustos_webcam.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kImatgeVella = std::chrono::milliseconds(500);
// The program reads a position every 100 ms at most; following the marker 20 times a second
// keeps every reading fresh and leaves the rest of the camera's pictures undecoded.
constexpr auto kIntervalCerca = std::chrono::milliseconds(50);

struct Rastrejador {
  std::mutex crida;  // one call of the program at a time
  padix::platform::opencv::FilCamera fil;
  std::mutex cerca;  // the search, which a new colour replaces while the thread reads
  std::unique_ptr<padix::marcam::CercadorMarcador> cercador;
  padix::tracker::Color color;

  std::mutex posicio;  // guards the fields below, written by the reading thread
  bool vist = false;
  std::int16_t h = 0, v = 0;
  Clock::time_point quan;
};

Rastrejador& estat() {
  static Rastrejador r;
  return r;
}

std::int16_t arrodoneix(double v, int max) {
  return static_cast<std::int16_t>(std::clamp(std::lround(v), 0L, static_cast<long>(max)));
}

}  // namespace

extern "C" {

int16_t TNCInicialitza(int32_t) {
  Rastrejador& r = estat();
  std::lock_guard lock(r.crida);
  // One picture of 640 x 480 is too little work to share out: OpenCV's worker threads would
  // spend more time waking and yielding than searching, and the tracker's CPU would double.
  cv::setNumThreads(1);
  try {
    padix::platform::IniProfileFiles profiles;
    const auto ajustos = padix::tracker::llegeix_ajustos(profiles, padix::tracker::fitxer_padix_ini());
    auto cercador = [&] {
      auto c = std::make_unique<padix::marcam::CercadorMarcador>(ajustos.color.r, ajustos.color.g,
                                                                 ajustos.color.b);
      // Only the calibrated sheet is searched: red things around it are not the marker.
      if (const auto zona = padix::marcam::zona_calibrada(padix::tracker::fitxer_padix_ini()))
        c->zona(*zona);
      return c;
    };
    if (r.fil.en_marxa()) {
      // Running: only a colour saved meanwhile (by the tracker program) changes anything.
      std::lock_guard c(r.cerca);
      if (!(ajustos.color == r.color)) {
        r.cercador = cercador();
        r.color = ajustos.color;
      }
      return 1;
    }
    {
      std::lock_guard c(r.cerca);
      r.cercador = cercador();
      r.color = ajustos.color;
    }
    {
      std::lock_guard p(r.posicio);
      r.vist = false;
    }
    // A mirrored camera: its pictures are mirrored back before anything looks at them, as the
    // calibration window shows and the teacher clicks them.
    {
      const std::string ini = padix::tracker::fitxer_padix_ini();
      const auto flag = [&](const char* key) {
        return profiles.read_string(ini, "WEBCAM", key, "0", 16).substr(0, 1) == "1";
      };
      r.fil.mirall(flag("web_inv_h"), flag("web_inv_v"));
    }
    const bool ok = r.fil.engega(ajustos.camera, [&r](const cv::Mat& bgr) {
      std::optional<padix::marcam::Posicio> pos;
      {
        std::lock_guard c(r.cerca);
        // A larger camera's pictures are shrunk to 640 x 480, and the marker with them.
        const cv::Size mida = r.fil.mida_font();
        if (mida.area() > 0) r.cercador->area_minima(padix::marcam::area_minima_per(mida.width, mida.height));
        pos = r.cercador->cerca(bgr);
      }
      std::lock_guard p(r.posicio);
      r.vist = pos.has_value();
      r.quan = Clock::now();
      if (pos) {
        r.h = arrodoneix(pos->x, padix::platform::opencv::kAmplada);
        r.v = arrodoneix(pos->y, padix::platform::opencv::kAlcada);
      }
    }, kIntervalCerca);
    return ok ? 1 : 0;
  } catch (...) {
    padix::report_swallowed("starting the marker tracker");
    r.fil.atura();
    return 0;
  }
}

int16_t TNCFinalitza(void) {
  Rastrejador& r = estat();
  std::lock_guard lock(r.crida);
  r.fil.atura();
  std::lock_guard p(r.posicio);
  r.vist = false;
  return 0;
}

int16_t TNCObtenirPosicio(int16_t* vertical, int16_t* horizontal) {
  Rastrejador& r = estat();
  std::int16_t v = 0, h = 0;
  bool ok = false;
  {
    std::lock_guard p(r.posicio);
    if (r.vist && Clock::now() - r.quan < kImatgeVella) {
      ok = true;
      v = r.v;
      h = r.h;
    }
  }
  if (vertical) *vertical = v;
  if (horizontal) *horizontal = h;
  return ok ? 1 : 0;
}

}  // extern "C"
