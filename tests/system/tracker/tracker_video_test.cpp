// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The tracker on a synthetic camera: a sheet seen in perspective, with a red marker held over
// known template points. The tracker program, the tracker library with the run loop's sampler,
// and the calibration window's capture all read the same video as their camera.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include <opencv2/imgcodecs.hpp>

#include "actions/engine.h"
#include "files/profile_files.h"
#include "platform/fake/fake_platform.h"
#include "platform/marcamlib/marcam_library.h"
#include "platform/opencv/opencv_capture.h"
#include "run/poller.h"
#include "support/synthetic_sheet.h"
#include "tracker/ajustos_webcam.h"
#include "tracker/calibratge.h"
#include "tracker/dispositiu_marcam.h"
#include "unit/run/run_fixture.h"

namespace padix {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const std::vector<std::pair<int, int>> kPunts{{20, 20}, {100, 20}, {100, 100}, {20, 100},
                                              {60, 60}, {35, 85},  {110, 5},   {5, 110}};

class TrackerVideo : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new std::string(fs::temp_directory_path() / ("padix-tracker-" + std::to_string(getpid())));
    fs::create_directories(*dir_ + "/config/padix");
    test_video::Guio g;
    g.punts = kPunts;
    video_ = new test_video::Video(test_video::fes_video(*dir_ + "/sheet.avi", g));
    // The same sheet from a camera of another size.
    g.amplada = 320;
    g.alcada = 240;
    g.punts = {{60, 60}};
    petit_ = new test_video::Video(test_video::fes_video(*dir_ + "/small.avi", g));
    setenv("XDG_CONFIG_HOME", (*dir_ + "/config").c_str(), 1);
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(*dir_, ec);
  }
  void SetUp() override {
    std::error_code ec;
    fs::remove(ini(), ec);
  }

  static std::string ini() { return *dir_ + "/config/padix/PADIX.INI"; }
  static void set(const std::string& key, const std::string& value) {
    platform::IniProfileFiles().write_string(ini(), "WEBCAM", key, value);
  }
  // The stored calibration: the sheet's corners where the video shows them.
  static void calibra(const test_video::Video& v) {
    tracker::Punts p;
    for (std::size_t k = 0; k < 4; ++k) {
      p.x[k] = static_cast<i16>(std::lround(v.cantonades[k].x));
      p.y[k] = static_cast<i16>(std::lround(v.cantonades[k].y));
    }
    platform::IniProfileFiles profiles;
    platform::fake::FakeDialogs dialogs;
    ASSERT_TRUE(tracker::Calibratge(profiles, dialogs, ini()).desa_punts(p));
  }
  // The template point a camera point maps to, as the sampler computes it.
  static std::pair<int, int> mapeja(tracker::Calibratge& c, double x, double y) {
    return {static_cast<int>(std::floor(c.transforma_x(x, y) * 120 / 640)),
            static_cast<int>(std::floor(c.transforma_y(x, y) * 120 / 480))};
  }

  static std::string* dir_;
  static test_video::Video* video_;
  static test_video::Video* petit_;
};
std::string* TrackerVideo::dir_ = nullptr;
test_video::Video* TrackerVideo::video_ = nullptr;
test_video::Video* TrackerVideo::petit_ = nullptr;

std::string run_program(const std::vector<std::string>& args) {
  std::string cmd = std::string(PADIX_BIN_DIR) + "/padix-marcam";
  for (const auto& a : args) cmd += " '" + a + "'";
  std::string out;
  if (FILE* f = popen(cmd.c_str(), "r")) {
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    pclose(f);
  }
  return out;
}

TEST_F(TrackerVideo, TheProgramSeesTheMarkerAtEveryStopAndNowhereElse) {
  calibra(*video_);
  const std::string out = run_program({"--print", video_->path});
  std::map<int, std::pair<double, double>> seen;
  std::istringstream in(out);
  std::string line;
  int frames = 0;
  while (std::getline(in, line)) {
    std::istringstream l(line);
    int n;
    std::string h, v;
    l >> n >> h >> v;
    ++frames;
    if (h != "-") seen[n] = {std::stod(h), std::stod(v)};
  }
  ASSERT_EQ(frames, video_->frames) << out.substr(0, 500);

  platform::IniProfileFiles profiles;
  platform::fake::FakeDialogs dialogs;
  tracker::Calibratge c(profiles, dialogs, ini());
  ASSERT_TRUE(c.calcula_calibratge());
  std::size_t marked = 0;
  for (const auto& stop : video_->parades) {
    for (int f = stop.primer; f < stop.primer + stop.frames; ++f) {
      ASSERT_TRUE(seen.count(f)) << "frame " << f << " of the stop at " << stop.tx << "," << stop.ty;
      const auto [h, v] = seen[f];
      EXPECT_NEAR(h, stop.camera.x, 1.5);
      EXPECT_NEAR(v, stop.camera.y, 1.5);
      const auto [tx, ty] = mapeja(c, h, v);
      EXPECT_LE(std::abs(tx - stop.tx), 1) << stop.tx << "," << stop.ty;
      EXPECT_LE(std::abs(ty - stop.ty), 1) << stop.tx << "," << stop.ty;
      ++marked;
    }
  }
  EXPECT_EQ(seen.size(), marked) << "the marker was seen where there is none";
}

// The marker's own colour elsewhere in the classroom: only the marker on the sheet counts.
TEST_F(TrackerVideo, ClassroomScenesWithOtherRedThings) {
  using test_video::Taca;
  struct Case {
    const char* what;
    std::vector<Taca> taques;
  };
  const Case cases[] = {
      // Larger than the marker, beside the sheet.
      {"a red sweater beside the sheet", {Taca{{600, 250}, 45, 110, {45, 35, 200}}}},
      // Over the top-left corner, in the margin the search keeps.
      {"a red sleeve over a corner", {Taca{{100, 55}, 30, 14, {50, 40, 190}}}},
      {"red pictures printed on the sheet",
       {Taca{{300, 200}, 14, 14, {45, 35, 205}}, Taca{{450, 330}, 20, 12, {40, 30, 210}}}},
      // A light-skinned hand holding the marker, touching it.
      {"a hand holding the marker", {Taca{{14, 12}, 16, 10, {150, 175, 225}, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_video::Guio g;
    g.punts = kPunts;
    g.frames_inicials = 90;  // the scene before the marker: long enough to learn it
    g.taques = c.taques;
    const auto v = test_video::fes_video(*dir_ + "/scene.avi", g);
    calibra(v);
    const std::string out = run_program({"--print", v.path});
    std::map<int, std::pair<double, double>> seen;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream l(line);
      int n;
      std::string h, vv;
      l >> n >> h >> vv;
      if (h != "-") seen[n] = {std::stod(h), std::stod(vv)};
    }
    int right = 0, wrong = 0;
    for (const auto& stop : v.parades) {
      // The middle of each stop: what a press would take.
      const int f = stop.primer + stop.frames / 2;
      if (seen.count(f) && std::hypot(seen[f].first - stop.camera.x, seen[f].second - stop.camera.y) < 4)
        ++right;
      else
        ++wrong;
    }
    EXPECT_EQ(right, static_cast<int>(v.parades.size())) << wrong << " stops wrong";
    // Where there is no marker, nothing is seen once the scene is learned.
    int ghosts = 0;
    for (const auto& [f, pos] : seen) {
      bool in_stop = false;
      for (const auto& stop : v.parades) in_stop |= f >= stop.primer && f < stop.primer + stop.frames;
      if (!in_stop && f > 70) ++ghosts;
    }
    EXPECT_EQ(ghosts, 0);
  }
}

// A small marker seen by a 1280 x 720 camera: at 640 x 480 it covers fewer pixels than the
// least patch of a 640 x 480 camera, and is found all the same.
TEST_F(TrackerVideo, ASmallMarkerAt720p) {
  test_video::Guio g;
  g.punts = kPunts;
  g.amplada = 1280;
  g.alcada = 720;
  g.radi_marcador = 2.4;
  const auto v = test_video::fes_video(*dir_ + "/small720.avi", g);
  calibra(v);
  const std::string out = run_program({"--print", v.path});
  std::map<int, std::pair<double, double>> seen;
  std::istringstream in(out);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream l(line);
    int n;
    std::string h, vv;
    l >> n >> h >> vv;
    if (h != "-") seen[n] = {std::stod(h), std::stod(vv)};
  }
  for (const auto& stop : v.parades) {
    const int f = stop.primer + stop.frames / 2;
    ASSERT_TRUE(seen.count(f)) << stop.tx << "," << stop.ty;
    EXPECT_NEAR(seen[f].first, stop.camera.x, 2.5) << stop.tx << "," << stop.ty;
    EXPECT_NEAR(seen[f].second, stop.camera.y, 2.5) << stop.tx << "," << stop.ty;
  }
}

// A mirrored camera with the horizontal inversion flag: the pictures are mirrored back at the
// source, so the corners clicked on the unmirrored photo and the tracking agree.
TEST_F(TrackerVideo, AMirroredCameraIsMirroredBackAtTheSource) {
  test_video::Guio g;
  g.punts = {{20, 30}};
  g.frames_inicials = 2;
  g.frames_parada = 200;
  g.mirall = true;
  const auto v = test_video::fes_video(*dir_ + "/mirrored.avi", g);
  calibra(v);
  set("Camera", v.path);
  set("web_inv_h", "1");
  platform::MarcamLibrary library;
  ASSERT_EQ(library.inicialitza(0), 1);
  i16 y = 0, x = 0;
  const auto until = Clock::now() + std::chrono::seconds(4);
  while (library.obtenir_posicio(y, x) != 1 && Clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  library.finalitza();
  EXPECT_NEAR(x, v.parades[0].camera.x, 2.5);
  EXPECT_NEAR(y, v.parades[0].camera.y, 2.5);
  platform::IniProfileFiles profiles;
  platform::fake::FakeDialogs dialogs;
  tracker::Calibratge c(profiles, dialogs, ini());
  ASSERT_TRUE(c.calcula_calibratge());
  const auto [tx, ty] = mapeja(c, x, y);
  EXPECT_LE(std::abs(tx - 20), 1);
  EXPECT_LE(std::abs(ty - 30), 1);

  // The calibration window's capture shows the same unmirrored sheet.
  platform::opencv::OpenCvCapture capture([&] { return v.path; });
  capture.mirall([] { return std::pair{true, false}; });
  ASSERT_TRUE(capture.start());
  platform::Frame frame;
  std::this_thread::sleep_for(std::chrono::milliseconds(400));  // past the frames before the stop
  const auto until2 = Clock::now() + std::chrono::seconds(3);
  while (!capture.frame(frame) && Clock::now() < until2)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(frame.width, 640);
  // The marker's red where the stop is, in the unmirrored picture.
  const auto at = (static_cast<std::size_t>(std::lround(v.parades[0].camera.y)) * 640 +
                   static_cast<std::size_t>(std::lround(v.parades[0].camera.x))) * 3;
  EXPECT_GT(frame.rgb[at], 150);
  EXPECT_LT(frame.rgb[at + 1], 90);
  capture.stop();
}

// The library with the run loop's sampler and the real mapping, in real time.
TEST_F(TrackerVideo, TheLibraryAndTheSamplerTurnTheVideoIntoTemplatePoints) {
  calibra(*video_);
  set("Camera", video_->path);

  run::testing::RunFixture rf;
  platform::IniProfileFiles profiles;
  platform::MarcamLibrary library;
  tracker::Calibratge calibratge(profiles, rf.fp.dialogs, ini());
  auto* driver = new tracker::DispositiuMarcam(library, calibratge);
  bool uncalibrated = false;
  driver->sense_calibratge = [&] { uncalibrated = true; };
  rf.devices.registra("MARCAM", std::unique_ptr<run::Dispositiu>(driver));
  rf.poller.model = "MARCAM";

  const auto start = Clock::now();
  ASSERT_TRUE(run::inicia_dispositiu(rf.devices, "MARCAM", 7, 0)) << library.loaded_from();
  EXPECT_FALSE(uncalibrated);
  EXPECT_TRUE(rf.fp.dialogs.boxes.empty());

  struct Sample {
    double t;
    run::Posicio p;
  };
  std::vector<Sample> samples;
  const double length = video_->frames / video_->fps;
  while (true) {
    const double t = std::chrono::duration<double>(Clock::now() - start).count();
    if (t > length + 0.8) break;
    rf.poller.tick_timer3();
    samples.push_back({t, rf.poller.posicio_marcam});
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
  }
  // Away from the moments the marker comes and goes, the sampler holds the stop's point.
  for (const auto& stop : video_->parades) {
    const double from = stop.primer / video_->fps + 0.12, to = (stop.primer + stop.frames) / video_->fps - 0.05;
    int n = 0;
    for (const Sample& s : samples) {
      if (s.t < from || s.t > to) continue;
      ++n;
      EXPECT_LE(std::abs(s.p.x - stop.tx), 1) << stop.tx << "," << stop.ty << " at " << s.t;
      EXPECT_LE(std::abs(s.p.y - stop.ty), 1) << stop.tx << "," << stop.ty << " at " << s.t;
    }
    EXPECT_GE(n, 5) << "too few samples at " << stop.tx << "," << stop.ty;
  }
  // Between stops and after the last frame: no press.
  for (std::size_t k = 0; k + 1 < video_->parades.size(); ++k) {
    const auto& a = video_->parades[k];
    const double from = (a.primer + a.frames) / video_->fps + 0.12;
    const double to = video_->parades[k + 1].primer / video_->fps - 0.05;
    for (const Sample& s : samples)
      if (s.t >= from && s.t <= to) {
        EXPECT_EQ(s.p, run::Posicio{}) << "gap after stop " << k;
      }
  }
  for (const Sample& s : samples)
    if (s.t > length + 0.6) {
      EXPECT_EQ(s.p, run::Posicio{}) << "after the end, at " << s.t;
    }
  i16 v = 7, h = 7;
  EXPECT_EQ(library.obtenir_posicio(v, h), 0);
  EXPECT_EQ(v, 0);
  EXPECT_EQ(h, 0);
  run::tanca_dispositiu(rf.devices, "MARCAM");
}

TEST_F(TrackerVideo, WithoutACameraTheTrackerFailsQuicklyAndGivesNoPositions) {
  platform::MarcamLibrary library;
  for (const std::string& source : {std::string("/dev/video97"), *dir_ + "/missing.avi", std::string("7")}) {
    set("Camera", source);
    const auto start = Clock::now();
    EXPECT_EQ(library.inicialitza(0), 0) << source;
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(4)) << source;
    i16 v = 1, h = 1;
    EXPECT_EQ(library.obtenir_posicio(v, h), 0);
    library.finalitza();
  }
  platform::MarcamLibrary missing("/nonexistent/libmarcam.so");
  EXPECT_EQ(missing.inicialitza(0), 0);
  i16 v = 0, h = 0;
  EXPECT_EQ(missing.obtenir_posicio(v, h), 0);
  missing.finalitza();
}

// The camera goes from the library to the capture and back, as the calibration window hands it.
TEST_F(TrackerVideo, TheCameraIsHandedBetweenLibraryAndCapture) {
  set("Camera", petit_->path);
  platform::MarcamLibrary library;
  ASSERT_EQ(library.inicialitza(0), 1);
  EXPECT_EQ(library.inicialitza(0), 1) << "a second start changes nothing";
  // A camera of another size is seen at 640 x 480.
  i16 v = 0, h = 0;
  const auto until = Clock::now() + std::chrono::seconds(3);
  while (library.obtenir_posicio(v, h) != 1 && Clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_NEAR(h, petit_->parades[0].camera.x, 2.5);
  EXPECT_NEAR(v, petit_->parades[0].camera.y, 2.5);
  library.finalitza();

  platform::IniProfileFiles profiles;
  platform::opencv::OpenCvCapture capture(
      [&] { return tracker::llegeix_ajustos(profiles, ini()).camera; });
  ASSERT_TRUE(capture.start());
  platform::Frame frame;
  const auto until2 = Clock::now() + std::chrono::seconds(3);
  while (!capture.frame(frame) && Clock::now() < until2)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(frame.width, 640);
  EXPECT_EQ(frame.height, 480);
  EXPECT_EQ(frame.rgb.size(), 640u * 480u * 3u);
  const std::string still = *dir_ + "/tmp.bmp";
  ASSERT_TRUE(capture.save_frame_bmp(still));
  const cv::Mat img = cv::imread(still);
  EXPECT_EQ(img.cols, 640);
  EXPECT_EQ(img.rows, 480);
  capture.stop();
  EXPECT_FALSE(capture.is_open());
  EXPECT_EQ(library.inicialitza(0), 1);
  library.finalitza();
}

TEST_F(TrackerVideo, TheMarkerColourComesFromTheSettings) {
  calibra(*video_);
  // A green marker is looked for: the red one is never seen.
  set("Color", "0, 200, 0");
  const std::string out = run_program({"--print", video_->path});
  EXPECT_EQ(out.find(" -\n") != std::string::npos, true);
  for (const auto& stop : video_->parades)
    EXPECT_NE(out.find("\n" + std::to_string(stop.primer + 3) + " -\n"), std::string::npos);
}

}  // namespace
}  // namespace padix
