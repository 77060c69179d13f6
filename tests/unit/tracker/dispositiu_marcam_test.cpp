// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The MARCAM device's start: the sampler is off while the tracker starts, a tracker that does
// not start is a missing device, and one without a calibration that works is calibrated.
#include <gtest/gtest.h>

#include <vector>

#include "platform/fake/fake_services.h"
#include "tracker/dispositiu_marcam.h"

namespace padix::tracker {
namespace {

class Library : public platform::TrackerLibrary {
 public:
  std::int16_t inicialitza(std::int32_t a) override {
    args.push_back(a);
    return result;
  }
  void finalitza() override { ++finis; }
  std::int16_t obtenir_posicio(std::int16_t& v, std::int16_t& h) override {
    v = running ? 240 : 0;
    h = running ? 320 : 0;
    return running ? 1 : 0;
  }
  bool running = true;
  std::int16_t result = 1;
  std::vector<std::int32_t> args;
  int finis = 0;
};

struct DeviceTest : ::testing::Test {
  DeviceTest() {
    device.mostrejador = [this](bool on) { sampler.push_back(on); };
    device.sense_calibratge = [this] { ++calibrations; };
  }
  platform::fake::FakeProfileFiles profiles;
  platform::fake::FakeDialogs dialogs;
  Calibratge calibratge{profiles, dialogs, "/p/PADIX.INI"};
  Library library;
  DispositiuMarcam device{library, calibratge};
  std::vector<bool> sampler;
  int calibrations = 0;
};

TEST_F(DeviceTest, ATrackerThatDoesNotStartIsNotFoundAndLeavesTheSamplerOff) {
  library.result = 0;
  EXPECT_FALSE(device.inicia(7, 0));
  EXPECT_EQ(library.args, std::vector<std::int32_t>{0});
  EXPECT_EQ(sampler, std::vector<bool>{false});
  EXPECT_EQ(calibrations, 0);
}

TEST_F(DeviceTest, WithoutACalibrationTheCalibrateCommandRuns) {
  EXPECT_TRUE(device.inicia(7, 0));
  EXPECT_EQ(calibrations, 1);
  EXPECT_EQ(sampler, (std::vector<bool>{false, true}));
  EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(DeviceTest, AStoredCalibrationIsUsedAndAGarbageOneIsCalibratedAgain) {
  Punts p;
  p.x = {0, 638, 638, 0};
  p.y = {0, 0, 478, 478};
  calibratge.desa_punts(p);
  EXPECT_TRUE(device.inicia(7, 0));
  EXPECT_EQ(calibrations, 0);
  EXPECT_NEAR(device.transforma_x(320, 240), 321.0, 0.01);
  i16 v = 0, h = 0;
  EXPECT_EQ(device.obtenir_posicio(v, h), 1);

  profiles.write_string("/p/PADIX.INI", "WEBCAM", "x2", "garbage");
  profiles.write_string("/p/PADIX.INI", "WEBCAM", "x3", "0");
  EXPECT_TRUE(device.inicia(7, 0));
  EXPECT_EQ(calibrations, 1);
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].text, kMissatgeInestable);
  device.finalitza();
  EXPECT_EQ(library.finis, 1);
}

// The camera was busy when the calibration window closed: the tracker is started again about
// once a second until it runs, and not while it gives positions.
TEST_F(DeviceTest, ATrackerWithoutPositionsIsStartedAgain) {
  library.running = false;
  i16 y = 0, x = 0;
  for (int i = 0; i < 3 * DispositiuMarcam::kLecturesReintent; ++i) device.obtenir_posicio(y, x);
  EXPECT_EQ(library.args.size(), 3u);
  library.running = true;
  library.args.clear();
  for (int i = 0; i < 3 * DispositiuMarcam::kLecturesReintent; ++i)
    EXPECT_EQ(device.obtenir_posicio(y, x), 1);
  EXPECT_TRUE(library.args.empty());
  EXPECT_EQ(x, 320);
}

}  // namespace
}  // namespace padix::tracker
