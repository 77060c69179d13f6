// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The CPU the program takes in run mode with the webcam tracker following a 30 fps camera
// (a synthetic video of the sheet at 640 x 480 and at 1280 x 720), against decoding the same
// video alone in real time through the same FFmpeg libraries (every frame, nothing else), and
// against run mode without a device.
//
//   padix_bench_tracker_cpu [seconds]      (default 20)
//   padix_bench_tracker_cpu --decode VIDEO (the decode-alone reader the benchmark starts)
//
// On a private Xvfb with openbox. Every run uses the same template; the tracker run is
// measured while the camera shows the sheet with the marker held over an area without text.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "../support/bench_report.h"
#include "files/profile_files.h"
#include "files/template_file.h"
#include "model/template.h"
#include "support/synthetic_sheet.h"
#include "x11/support/x11_harness.h"

#include <opencv2/videoio.hpp>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace fs = std::filesystem;
using namespace padix;
using namespace padix::x11test;
using padix::bench::cpu_seconds;

namespace {

void press_return_on(Window w) {
  Display* d = session().display();
  wait_until([&] {
    XSetInputFocus(d, w, RevertToParent, CurrentTime);
    XSync(d, False);
    return focused_window() == w;
  });
  const KeyCode code = XKeysymToKeycode(d, XK_Return);
  XTestFakeKeyEvent(d, code, True, 0);
  XTestFakeKeyEvent(d, code, False, 0);
  XSync(d, False);
}

// CPU seconds padix takes over `seconds` once it runs the template.
double measure(const std::string& dir, const std::string& camera, int seconds, bool expect_box) {
  fs::create_directories(dir + "/config/padix");
  fs::create_directories(dir + "/runtime");
  chmod((dir + "/runtime").c_str(), 0700);
  trust_folder(dir + "/config/padix", dir);
  const std::string ini = dir + "/config/padix/PADIX.INI";
  platform::IniProfileFiles p;
  p.write_string(ini, "Padix", "Model", "MARCAM");
  p.write_string(ini, "WEBCAM", "Camera", camera);
  p.write_string(ini, "WEBCAM", "data", "01/01/2025");
  const int corners[8] = {112, 64, 540, 98, 600, 430, 60, 400};
  const char* keys[8] = {"x1", "y1", "x2", "y2", "x3", "y3", "x4", "y4"};
  for (int k = 0; k < 8; ++k) p.write_string(ini, "WEBCAM", keys[k], std::to_string(corners[k]));
  Template t;
  t.pageCount = 1;
  AreaRecord a;
  a.x0 = 10, a.y0 = 10, a.x1 = 50, a.y1 = 50, a.page = 1;
  t.areas.push_back(a);
  const std::string tpl = dir + "/T.pxw";
  escriu_plantilla(t, tpl);
  const pid_t padix = spawn({std::string(PADIX_BIN_DIR) + "/padix", tpl},
                            {"XDG_CONFIG_HOME=" + dir + "/config", "XDG_RUNTIME_DIR=" + dir + "/runtime",
                             "LC_ALL=C.UTF-8", "SDL_AUDIODRIVER=dummy"});
  if (expect_box)
    if (const Window box = wait_for_window("Padix")) press_return_on(box);
  // Start-up and run mode settle first.
  std::this_thread::sleep_for(std::chrono::seconds(3));
  const double c0 = cpu_seconds(padix);
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  const double c1 = cpu_seconds(padix);
  stop(padix);
  return c1 - c0;
}

// Decodes every frame of a video at its own frame rate, as a camera delivers them.
int decode_alone(const std::string& path) {
  cv::VideoCapture cap(path, cv::CAP_FFMPEG);
  if (!cap.isOpened()) return 1;
  const double fps = cap.get(cv::CAP_PROP_FPS) > 0 ? cap.get(cv::CAP_PROP_FPS) : 30;
  const auto start = std::chrono::steady_clock::now();
  cv::Mat frame;
  for (long n = 0; cap.read(frame); ++n)
    std::this_thread::sleep_until(start + std::chrono::microseconds(static_cast<long long>(n * 1e6 / fps)));
  return 0;
}

double measure_decode(const std::string& video, int seconds) {
  const pid_t pid = spawn({fs::read_symlink("/proc/self/exe").string(), "--decode", video}, {});
  std::this_thread::sleep_for(std::chrono::seconds(3));
  const double c0 = cpu_seconds(pid);
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  const double c1 = cpu_seconds(pid);
  stop(pid);
  return c1 - c0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 && std::string(argv[1]) == "--decode") return decode_alone(argv[2]);
  const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  session();
  const std::string dir = temp_dir();
  for (const auto& [w, h] : {std::pair{640, 480}, std::pair{1280, 720}}) {
    test_video::Guio g;
    g.fps = 30;
    g.frames_inicials = 30;
    g.frames_parada = 30 * (seconds + 6);
    g.punts = {{80, 80}};
    g.amplada = w;
    g.alcada = h;
    std::printf("writing a %d s camera video at %d x %d...\n", seconds + 7, w, h);
    const std::string tag = std::to_string(w) + "x" + std::to_string(h);
    const auto video = test_video::fes_video(dir + "/camera" + tag + ".avi", g);
    const double with = measure(dir + "/with" + tag, video.path, seconds, false);
    const double decode = measure_decode(video.path, seconds);
    std::printf("%d x %d, 30 fps: run mode with the tracker %.2f s CPU over %d s (%.1f %% of one core); "
                "decoding alone %.2f s (%.1f %%); ratio %.2f\n",
                w, h, with, seconds, 100.0 * with / seconds, decode, 100.0 * decode / seconds,
                decode > 0 ? with / decode : 0.0);
    std::fflush(stdout);
  }
  const double without = measure(dir + "/without", dir + "/no-such-camera", seconds, true);
  std::printf("run mode without a device (on-screen tablet): %.2f s CPU over %d s (%.1f %% of one core)\n",
              without, seconds, 100.0 * without / seconds);
  return 0;
}
