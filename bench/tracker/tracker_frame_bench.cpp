// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Marker search on one 640 x 480 camera picture, with the marker in it and without, and what
// decoding a Motion-JPEG frame costs beside it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include <opencv2/videoio.hpp>

#include "marker_finder.h"
#include "platform/opencv/camera_source.h"
#include "support/synthetic_sheet.h"

namespace {

namespace fs = std::filesystem;

// Frames of the synthetic sheet: the first without the marker, the rest with it.
const std::vector<cv::Mat>& frames() {
  static const std::vector<cv::Mat> all = [] {
    const std::string path = fs::temp_directory_path() / ("padix-bench-" + std::to_string(getpid()) + ".avi");
    padix::test_video::Guio g;
    g.frames_inicials = 1;
    g.frames_parada = 1;
    g.frames_buit = 0;
    g.punts = {{20, 20}, {60, 60}, {100, 100}, {30, 90}};
    padix::test_video::fes_video(path, g);
    padix::platform::opencv::FontImatge src;
    src.obre(path);
    src.ritme_real(false);
    std::vector<cv::Mat> out;
    cv::Mat f;
    while (src.llegeix(f)) out.push_back(f.clone());
    fs::remove(path);
    return out;
  }();
  return all;
}

void BM_SearchWithMarker(benchmark::State& state) {
  cv::setNumThreads(1);  // as the tracker library searches
  padix::marcam::CercadorMarcador c(255, 0, 0);
  const auto& f = frames();
  std::size_t i = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(c.cerca(f[i]));
    i = i + 1 < f.size() ? i + 1 : 1;
  }
}
BENCHMARK(BM_SearchWithMarker)->Unit(benchmark::kMicrosecond);

void BM_SearchWithoutMarker(benchmark::State& state) {
  padix::marcam::CercadorMarcador c(255, 0, 0);
  const cv::Mat& f = frames().front();
  for (auto _ : state) benchmark::DoNotOptimize(c.cerca(f));
}
BENCHMARK(BM_SearchWithoutMarker)->Unit(benchmark::kMicrosecond);

void BM_SearchGreenMarkerInRedScene(benchmark::State& state) {
  padix::marcam::CercadorMarcador c(0, 200, 0);
  const cv::Mat& f = frames()[1];
  for (auto _ : state) benchmark::DoNotOptimize(c.cerca(f));
}
BENCHMARK(BM_SearchGreenMarkerInRedScene)->Unit(benchmark::kMicrosecond);

}  // namespace
