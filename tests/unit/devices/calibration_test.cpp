// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The configuration dialog's procedures, stepped as the dialog's timer steps them.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "devices/calibration.h"
#include "devices/ports.h"
#include "platform/fake/fake_platform.h"

namespace padix::devices {
namespace {

using platform::fake::FakePlatform;

// A touch-tablet library that answers from a given delay on, with the point the test holds.
struct FakeTablet : platform::TabletLibrary {
  std::int16_t test_tauleta(std::int16_t port, std::int32_t delay) override {
    probes.push_back(delay);
    last_port = port;
    return delay >= answers_from ? 1 : 0;
  }
  std::int16_t get_port_tauleta() override { return 7; }
  std::int32_t llegeix_tauleta(std::int32_t& x, std::int32_t& y) override {
    x = px;
    y = py;
    return px * py != 0 ? 1 : 0;
  }
  std::int32_t answers_from = 0;
  std::int32_t px = 0, py = 0;
  std::int16_t last_port = -1;
  std::vector<std::int32_t> probes;
};

struct RecordingView : VistaCalibracio {
  void barra(int index, int width) override { bars[index] = width; }
  void barres_visibles(bool b0, bool b1, bool b2) override { visible = {b0, b1, b2}; }
  void en_marxa(bool r) override { running = r; }
  void v_fi(const std::string& t) override { v_fi_text = t; }
  void cursor_espera(bool on) override { hourglass = on; }
  void programa(int ms) override { next_ms = ms; }
  std::map<int, int> bars;
  std::vector<bool> visible;
  bool running = false, hourglass = false;
  std::string v_fi_text;
  int next_ms = -1;
};

class CalibrationTest : public ::testing::Test {
 protected:
  // Runs scheduled steps until the procedure ends or max steps, advancing the clock.
  int run(int max_steps, const std::function<void(int)>& each = nullptr) {
    int n = 0;
    while (calib.en_marxa() && view.next_ms >= 0 && n < max_steps) {
      fp.clock.now += view.next_ms;
      view.next_ms = -1;
      if (each) each(n);
      calib.pas();
      ++n;
    }
    return n;
  }

  FakePlatform fp;
  FakeTablet tablet;
  TauletaNova nova{fp.serial, fp.clock, fp.dialogs, fp.beep};
  std::vector<Msg> messages;
  std::vector<std::pair<i16, std::int32_t>> saved;
  std::string saved_model;
  std::vector<bool> sampler;
  int cleared = 0;
  EntornCalibracio env{tablet,
                       nova,
                       fp.clock,
                       [](int code) { return "/dev/ttyS" + std::to_string(code - 3); },
                       [this](bool on) { sampler.push_back(on); },
                       [this] { ++cleared; },
                       [this](const std::string& m, i16 port, std::int32_t retard) {
        saved.emplace_back(port, retard);
        saved_model = m;
      },
                       [this](Msg n) { messages.push_back(n); },
                       0,
                       [this] { ++restored; }};
  int restored = 0;
  RecordingView view;
  Calibracio calib{env, view};
};

TEST(ComputerTypes, StartDelaysAndTheTypeOfASavedDelay) {
  EXPECT_EQ(retard_inicial(0), 50);
  EXPECT_EQ(retard_inicial(2), 200);
  EXPECT_EQ(retard_inicial(8), 3500);
  EXPECT_EQ(retard_inicial(9), -1);  // "Altres": empty
  EXPECT_EQ(tipus_per_retard(10), -1);
  EXPECT_EQ(tipus_per_retard(50), 0);
  EXPECT_EQ(tipus_per_retard(250), 2);
  EXPECT_EQ(tipus_per_retard(3499), 7);
  EXPECT_EQ(tipus_per_retard(3500), 9);  // no type starts above it
  EXPECT_EQ(tipus_per_retard(99999), 9);
}

TEST_F(CalibrationTest, ZetaSavesTheDelayThatAnswered) {
  tablet.answers_from = 0;  // the library needs no timing: any delay answers
  tablet.px = tablet.py = 2;  // the corner is held
  calib.comenca(0, 3, " 200");
  EXPECT_EQ(messages, std::vector<Msg>{Msg::HoldCornerZeta});
  EXPECT_TRUE(view.running);
  run(100);
  EXPECT_FALSE(calib.en_marxa());
  EXPECT_EQ(messages, (std::vector<Msg>{Msg::HoldCornerZeta, Msg::TabletCalibrated}));
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0], (std::pair<i16, std::int32_t>{3, 200}));
  EXPECT_EQ(saved_model, "ZETA");
  EXPECT_EQ(tablet.probes.front(), 200);  // the start delay is probed, not the configured one
  EXPECT_EQ(tablet.last_port, 3);
  EXPECT_FALSE(view.running);
  EXPECT_FALSE(view.hourglass);
}

// Input devices need no timing: no answer at the start delay means no tablet, said at once
// instead of after stepping through 90 more delays.
TEST_F(CalibrationTest, ZetaWithNoTabletEndsAtTheFirstDelay) {
  tablet.answers_from = 1 << 30;
  calib.comenca(0, 0, " 200");
  run(1000);
  EXPECT_FALSE(calib.en_marxa());
  EXPECT_EQ(tablet.probes, std::vector<std::int32_t>{200});
  EXPECT_EQ(messages.back(), Msg::TabletCalibrationTrouble);
  EXPECT_TRUE(saved.empty());
}

TEST_F(CalibrationTest, ZetaStartDelaysThatOnceBrokeTheSearch) {
  // "Pentium III": a limit of 35000 does not overflow; 3 gives a step of 0; empty gives 0.
  for (const char* start : {" 3500", " 3", ""}) {
    tablet.answers_from = 1 << 30;
    tablet.probes.clear();
    messages.clear();
    calib.comenca(0, 0, start);
    const int steps = run(5000);
    EXPECT_FALSE(calib.en_marxa()) << start;
    EXPECT_LT(steps, 5000) << start;
    EXPECT_EQ(messages.back(), Msg::TabletCalibrationTrouble) << start;
    for (const auto& [bar, width] : view.bars) {
      EXPECT_GE(width, 0) << start;
      EXPECT_LE(width, Calibracio::kAmplada) << start;
    }
  }
}

TEST_F(CalibrationTest, ZetaStopEndsWithoutSaving) {
  tablet.answers_from = 50;
  calib.comenca(0, 0, " 50");
  run(3);
  calib.atura();
  EXPECT_FALSE(calib.en_marxa());
  EXPECT_TRUE(saved.empty());
  EXPECT_FALSE(view.running);
  EXPECT_FALSE(view.visible[0]);
  EXPECT_FALSE(view.visible[2]);
  EXPECT_EQ(view.next_ms, -1);
}

// A NOVA tablet on the fake line that answers the calibration's commands.
struct NovaLine {
  NovaLine(FakePlatform& fp, bool answer_reset = true) : fp_(fp), answer_reset_(answer_reset) {
    fp_.clock.on_process_events = [this] {
      auto& w = fp_.serial.written;
      const auto cr = w.find('\r', seen_);
      if (cr == std::string::npos) return;
      const std::string cmd = w.substr(seen_, cr - seen_);
      seen_ = cr + 1;
      if (cmd == "@Z0" && answer_reset_) fp_.serial.receive("#0\r");
      if (cmd == "@I") fp_.serial.receive(std::string(kIdentificacioNova) + "\r");
    };
  }
  void packet(int x, int y) {
    std::string p = "^";
    p.push_back(static_cast<char>(x));
    p.push_back(static_cast<char>(y));
    p.push_back('\r');
    fp_.serial.receive(p);
  }
  FakePlatform& fp_;
  bool answer_reset_;
  std::size_t seen_ = 0;
};

TEST_F(CalibrationTest, NovaCountsOnlyNewCornerPacketsAndSavesItsReplyLimit) {
  NovaLine line(fp);
  env.retard_port = 2;
  calib.comenca(1, 4, "");
  EXPECT_EQ(fp.serial.opened_port, "/dev/ttyS1");
  EXPECT_NE(fp.serial.written.find("@S5=0\r@S6=1\r@S8=0\r@X\r"), std::string::npos);
  EXPECT_EQ(sampler, (std::vector<bool>{false, true}));
  ASSERT_TRUE(calib.en_marxa());
  // One packet, then many steps with nothing new: still one reading.
  line.packet(3, 4);
  run(50);
  EXPECT_TRUE(calib.en_marxa());
  // (10, 3) is not the corner.
  run(20, [&](int) { line.packet(10, 3); });
  EXPECT_TRUE(calib.en_marxa());
  run(20, [&](int) { line.packet(2, 2); });
  EXPECT_FALSE(calib.en_marxa());
  EXPECT_EQ(messages.back(), Msg::TabletCalibrated);
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0], (std::pair<i16, std::int32_t>{4, 2}));
  EXPECT_EQ(saved_model, "NOVA");
  EXPECT_GE(cleared, 1);
}

TEST_F(CalibrationTest, NovaTimeOutWithoutTheCornerFails) {
  NovaLine line(fp);
  calib.comenca(1, 3, "");
  const int steps = run(10000);
  EXPECT_EQ(steps, Calibracio::kPassosNova);
  EXPECT_EQ(messages.back(), Msg::TabletCalibrationTrouble);
  EXPECT_TRUE(saved.empty());
  EXPECT_FALSE(view.running);
}

TEST_F(CalibrationTest, NovaStopRestoresTheSamplerAndClearsThePress) {
  NovaLine line(fp);
  calib.comenca(1, 3, "");
  line.packet(50, 50);
  run(5);
  calib.atura();
  EXPECT_FALSE(fp.serial.is_open());
  EXPECT_EQ(sampler.back(), true);
  EXPECT_GE(cleared, 1);
  EXPECT_TRUE(saved.empty());
}

TEST_F(CalibrationTest, NovaWithoutResetReplyEndsWithAMessageAndTheTabletBack) {
  NovaLine line(fp, false);
  calib.comenca(1, 3, "");
  EXPECT_FALSE(calib.en_marxa());
  EXPECT_EQ(sampler.back(), true);
  EXPECT_TRUE(messages == (std::vector<Msg>{Msg::HoldCornerNova, Msg::TabletCalibrationTrouble}));
  EXPECT_EQ(restored, 1);
}

TEST(Ports, SerialDevicesOfThePortCodes) {
  platform::fake::FakePlatform fp;
  const std::string ini = "/p/PADIX.INI";
  EXPECT_EQ(cami_port_serie(fp.profiles, ini, 3), "/dev/ttyS0");
  EXPECT_EQ(cami_port_serie(fp.profiles, ini, 6), "/dev/ttyS3");
  EXPECT_EQ(cami_port_serie(fp.profiles, ini, 0), "");
  EXPECT_EQ(cami_port_serie(fp.profiles, ini, 1), "");
  EXPECT_EQ(cami_port_serie(fp.profiles, ini, 7), "");
  fp.profiles.write_string(ini, "Ports", "COM2", " /dev/ttyUSB0 ");
  EXPECT_EQ(cami_port_serie(fp.profiles, ini, 4), "/dev/ttyUSB0");
  EXPECT_EQ(identificacio_nova(fp.profiles, ini), kIdentificacioNova);
  fp.profiles.write_string(ini, "NOVA", "Identificacio", "ABCDEFGHIJKLMNO");
  EXPECT_EQ(identificacio_nova(fp.profiles, ini), "ABCDEFGHIJKLMNO");
}

}  // namespace
}  // namespace padix::devices

namespace padix::devices {
namespace {

TEST_F(CalibrationTest, StopDuringAReplyWaitEndsTheProcedure) {
  // The tablet never answers; "Aturar" comes while the reset's reply is awaited.
  env.retard_port = 1;
  int pumps = 0;
  fp.clock.on_process_events = [&] {
    if (++pumps == 5) calib.atura();
  };
  calib.comenca(1, 3, "");
  EXPECT_FALSE(calib.en_marxa());
  EXPECT_FALSE(fp.serial.is_open());
  EXPECT_EQ(sampler.back(), true);
  EXPECT_EQ(fp.serial.written, "@Z0\r") << "nothing more was sent after the stop";
}


// The bars: 0 the part of the procedure done, 1 the pen's nearness to the corner, 2 the corner
// readings counted against the number that ends the procedure.
TEST_F(CalibrationTest, BarsFillWithProgressNearnessAndCornerReadings) {
  tablet.answers_from = 0;
  tablet.px = 60;
  tablet.py = 60;
  calib.comenca(0, 3, " 200");
  run(1);
  EXPECT_EQ(view.bars[0], 200 * Calibracio::kAmplada / 2000);
  EXPECT_EQ(view.bars[1], Calibracio::kAmplada * 60 / 119);
  EXPECT_EQ(view.bars[2], 0);
  tablet.px = tablet.py = 2;
  run(2);
  EXPECT_EQ(view.bars[1], Calibracio::kAmplada * 118 / 119);
  EXPECT_EQ(view.bars[2], 2 * Calibracio::kAmplada / Calibracio::kLecturesZeta);
  calib.atura();

  NovaLine line(fp);
  calib.comenca(1, 3, "");
  EXPECT_EQ(view.bars[2], 0);
  run(Calibracio::kPassosNova / 2);
  EXPECT_EQ(view.bars[0], Calibracio::kAmplada / 2);
  for (int i = 0; i < 4; ++i) {
    line.packet(2, 3);
    run(1);
  }
  EXPECT_EQ(view.bars[1], Calibracio::kAmplada * 118 / 119);
  EXPECT_EQ(view.bars[2], 4 * Calibracio::kAmplada / Calibracio::kLecturesNova);
}

}  // namespace
}  // namespace padix::devices
