// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The projective mapping against an independent solution, the solver's own steps on the
// default corners, and stored calibrations that must not replace a working one.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "platform/fake/fake_services.h"
#include "tracker/calibratge.h"

namespace padix::tracker {
namespace {

using platform::fake::FakeDialogs;
using platform::fake::FakeProfileFiles;

constexpr const char* kIni = "/padix/PADIX.INI";

class CalibratgeTest : public ::testing::Test {
 protected:
  void store(const Punts& p) { ASSERT_TRUE(c.desa_punts(p)); }
  void set(const char* key, const std::string& v) { profiles.write_string(kIni, "WEBCAM", key, v); }
  static Punts punts(std::initializer_list<int> v) {
    Punts p;
    auto it = v.begin();
    for (std::size_t k = 0; k < 4; ++k) {
      p.x[k] = static_cast<i16>(*it++);
      p.y[k] = static_cast<i16>(*it++);
    }
    return p;
  }
  FakeProfileFiles profiles;
  FakeDialogs dialogs;
  Calibratge c{profiles, dialogs, kIni};
};

TEST_F(CalibratgeTest, DefaultCornersGiveAScaleAndExchangeTheZeroPivots) {
  store(punts({0, 0, 638, 0, 638, 478, 0, 478}));
  ASSERT_TRUE(c.calcula_calibratge());
  EXPECT_NEAR(c.coeficients[1], 640.0 / 638.0, 1e-12);
  EXPECT_NEAR(c.coeficients[5], 480.0 / 478.0, 1e-12);
  for (int u : {2, 3, 4, 6, 7, 8}) EXPECT_NEAR(c.coeficients[static_cast<std::size_t>(u)], 0, 1e-12) << u;
  const std::vector<std::pair<i16, i16>> exchanges{{1, 3}, {2, 6}, {5, 6}, {7, 8}};
  EXPECT_EQ(c.intercanvis, exchanges);
  EXPECT_NEAR(c.transforma_x(320, 240), 321.0, 0.01);
  EXPECT_NEAR(c.transforma_y(320, 240), 241.0, 0.01);
  EXPECT_TRUE(dialogs.boxes.empty());
}

// Random convex quadrilaterals inside the picture, against OpenCV's own solver.
TEST_F(CalibratgeTest, RandomQuadrilateralsAgreeWithAnIndependentSolution) {
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> jitter(-110, 110);
  std::uniform_real_distribution<double> anywhere(0, 1);
  int checked = 0;
  for (int round = 0; round < 300; ++round) {
    const int base[8] = {140, 110, 500, 110, 500, 370, 140, 370};
    Punts p;
    for (std::size_t k = 0; k < 4; ++k) {
      p.x[k] = static_cast<i16>(base[2 * k] + jitter(rng));
      p.y[k] = static_cast<i16>(base[2 * k + 1] + jitter(rng));
    }
    if (!quadrilater_valid(p)) continue;
    store(p);
    ASSERT_TRUE(c.calcula_calibratge()) << round;
    std::vector<cv::Point2f> src, dst{{0, 0}, {640, 0}, {640, 480}, {0, 480}};
    for (std::size_t k = 0; k < 4; ++k) src.emplace_back(p.x[k], p.y[k]);
    const cv::Mat h = cv::getPerspectiveTransform(src, dst, cv::DECOMP_SVD);
    const double* m = h.ptr<double>();
    // OpenCV's matrix is normalised with its last entry 1, as ours is.
    const double expected[9] = {0, m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7]};
    for (std::size_t u = 1; u <= 8; ++u)
      EXPECT_NEAR(c.coeficients[u], expected[u], 1e-6 * (1 + std::abs(expected[u]))) << round << " c" << u;
    for (int i = 0; i < 5; ++i) {
      const double x = anywhere(rng) * 640, y = anywhere(rng) * 480;
      std::vector<cv::Point2d> in{{x, y}}, out;
      cv::perspectiveTransform(in, out, h);
      EXPECT_NEAR(c.transforma_x(x, y), out[0].x, 1e-6 * (1 + std::abs(out[0].x)));
      EXPECT_NEAR(c.transforma_y(x, y), out[0].y, 1e-6 * (1 + std::abs(out[0].y)));
    }
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_NEAR(c.transforma_x(p.x[k], p.y[k]), dst[k].x, 1e-6);
      EXPECT_NEAR(c.transforma_y(p.x[k], p.y[k]), dst[k].y, 1e-6);
    }
    ++checked;
  }
  EXPECT_GT(checked, 100);
}

// Corners that cannot give a mapping never replace the one in use.
TEST_F(CalibratgeTest, DegenerateCornersKeepThePreviousMappingAndSaySo) {
  store(punts({100, 80, 540, 60, 600, 420, 60, 440}));
  ASSERT_TRUE(c.calcula_calibratge());
  const auto good = c.coeficients;
  struct Case {
    const char* what;
    Punts p;
  } cases[] = {
      {"all zero", punts({0, 0, 0, 0, 0, 0, 0, 0})},
      {"all at the centre", punts({320, 240, 320, 240, 320, 240, 320, 240})},
      {"two equal", punts({100, 80, 100, 80, 600, 420, 60, 440})},
      {"three in a line", punts({100, 100, 300, 100, 500, 100, 60, 440})},
      {"crossed sides", punts({100, 80, 540, 60, 60, 440, 600, 420})},
      {"a sliver", punts({100, 100, 500, 100, 500, 101, 100, 102})},
  };
  for (const Case& k : cases) {
    dialogs.boxes.clear();
    store(k.p);
    EXPECT_FALSE(c.calcula_calibratge()) << k.what;
    ASSERT_EQ(dialogs.boxes.size(), 1u) << k.what;
    EXPECT_EQ(dialogs.boxes[0].text, kMissatgeInestable);
    EXPECT_EQ(c.coeficients, good) << k.what;
    EXPECT_FALSE(c.mapatge_valid(k.p)) << k.what;
  }
}

TEST_F(CalibratgeTest, WithoutAStoredCalibrationNothingChanges) {
  set("x2", "640");
  const auto before = c.coeficients;
  EXPECT_FALSE(c.calcula_calibratge());
  EXPECT_EQ(c.coeficients, before);
  EXPECT_TRUE(dialogs.boxes.empty());
  set("data", "");
  EXPECT_FALSE(c.calcula_calibratge());
}

TEST_F(CalibratgeTest, StoredValuesAreReadByTheLeadingNumberRule) {
  const struct {
    const char* text;
    i16 value;
  } cases[] = {{"12.5", 12}, {"13.5", 14}, {"-7", -7}, {" 42 ", 42}, {"x9", 0}, {"99999", 32767},
               {"-99999", -32768}, {"1e3", 1000}};
  for (const auto& k : cases) {
    set("x1", k.text);
    Punts p;
    p.x[0] = 5;
    c.llegeix_punts(p);
    EXPECT_EQ(p.x[0], k.value) << k.text;
  }
  Punts p;
  p.y[3] = 77;
  c.llegeix_punts(p);
  EXPECT_EQ(p.y[3], 77) << "an absent key leaves its value";
}

TEST_F(CalibratgeTest, SavedCornersAndFlagsAreWrittenInOrder) {
  store(punts({-3, 0, 638, 1, 639, 478, 2, 479}));
  c.web_inv_h = true;
  c.web_inv_v = false;
  ASSERT_TRUE(c.desa_inversio());
  const auto keys = profiles.keys(kIni, "WEBCAM");
  const std::vector<std::string> expected{"data", "x1", "y1", "x2", "y2", "x3", "y3", "x4", "y4",
                                          "web_inv_v", "web_inv_h"};
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(profiles.read_string(kIni, "WEBCAM", "x1", "", 512), "-3");
  EXPECT_EQ(profiles.read_string(kIni, "WEBCAM", "y4", "", 512), "479");
  EXPECT_FALSE(profiles.read_string(kIni, "WEBCAM", "data", "", 512).empty());

  Calibratge other(profiles, dialogs, kIni);
  other.web_inv_v = true;
  ASSERT_TRUE(other.munta_sistema());
  EXPECT_TRUE(other.web_inv_h);
  EXPECT_FALSE(other.web_inv_v);
}

TEST_F(CalibratgeTest, UndefinedPointsOfTheMappingAreNotNumbers) {
  // A mapping whose horizon crosses the picture: the denominator is zero on a line.
  c.coeficients = {0, 1, 0, 0, 0, 1, 0, 0.01, 0};
  EXPECT_TRUE(std::isnan(c.transforma_x(-100, 0)));
  EXPECT_TRUE(std::isnan(c.transforma_y(-100, 0)));
  c.coeficients = {0, 1e308, 0, 0, 0, 1, 0, 0, 0};
  EXPECT_TRUE(std::isnan(c.transforma_x(600, 0)));
}

}  // namespace
}  // namespace padix::tracker

namespace padix::tracker {
namespace {

TEST_F(CalibratgeTest, CornersOnTheEdgesOfThePictureMapOntoTheFrame) {
  const Punts cases[] = {punts({0, 0, 637, 0, 638, 478, 0, 478}), punts({0, 0, 638, 0, 638, 478, 1, 478}),
                         punts({5, 0, 638, 3, 630, 478, 0, 470})};
  for (const Punts& p : cases) {
    store(p);
    ASSERT_TRUE(c.calcula_calibratge());
    const double tx[4] = {0, 640, 640, 0}, ty[4] = {0, 0, 480, 480};
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_NEAR(c.transforma_x(p.x[k], p.y[k]), tx[k], 1e-6) << k;
      EXPECT_NEAR(c.transforma_y(p.x[k], p.y[k]), ty[k], 1e-6) << k;
    }
  }
}

}  // namespace
}  // namespace padix::tracker
