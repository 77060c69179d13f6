// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The main window's device commands over a scripted touch tablet: the tablet test marks the
// pressed points and ends with another tool; without a device it does nothing. A model added as
// its own driver is started, read and described like the built-in ones.
#include <QLabel>
#include <QTimer>
#include <chrono>
#include <functional>
#include <thread>

#include "app/overlay_picture.h"
#include "unit/app/app_fixture.h"
#include "unit/run/run_fixture.h"

namespace padix::app {
namespace {

class DeviceCommands : public MainWindowTest {
 protected:
  void start_with_tablet() {
    fp.profiles.write_string(ini(), "Padix", "Model", "ZETA");
    devices.registra("ZETA", std::unique_ptr<run::Dispositiu>(tablet));
    start();
  }
  // Lets the window's timers run until cond holds (a loaded machine may be slow to tick).
  bool pump_until(const std::function<bool()>& cond) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!cond() && std::chrono::steady_clock::now() < end) {
      QApplication::processEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return cond();
  }
  run::testing::ScriptedDevice* tablet = new run::testing::ScriptedDevice;
};

TEST_F(DeviceCommands, TabletTestMarksEachPressedPointUntilUnchecked) {
  start_with_tablet();
  ASSERT_TRUE(engine.state.dispositiu_present);
  auto* test = find<QAction>("mn_test");
  auto* overlay = find<OverlayPicture>("PXArea");
  test->trigger();
  ASSERT_TRUE(test->isChecked());
  tablet->press(30, 40);
  ASSERT_TRUE(pump_until([&] { return !overlay->marks().empty(); }));
  tablet->release();
  EXPECT_EQ(overlay->marks().back(), QPoint(30, 40));
  EXPECT_EQ(find<QLabel>("TxX0")->text(), "30");
  EXPECT_EQ(find<QLabel>("TxY0")->text(), "40");
  EXPECT_EQ(find<QLabel>("TxX1")->text(), "");
  test->trigger();
  EXPECT_FALSE(test->isChecked());
  EXPECT_TRUE(overlay->marks().empty());
  EXPECT_FALSE(find<QTimer>("TestTauleta")->isActive());
}

TEST_F(DeviceCommands, AnotherToolEndsTheTabletTest) {
  start_with_tablet();
  auto* test = find<QAction>("mn_test");
  test->trigger();
  find<QAction>("mn_fletxa")->trigger();
  EXPECT_TRUE(pump_until([&] { return !test->isChecked(); }));
  EXPECT_FALSE(find<QTimer>("TestTauleta")->isActive());
}

TEST_F(DeviceCommands, WithoutADeviceTheTabletTestDoesNothing) {
  start();
  auto* test = find<QAction>("mn_test");
  test->trigger();
  EXPECT_FALSE(test->isChecked());
  EXPECT_FALSE(find<QTimer>("TestTauleta")->isActive());
}

// A model the build does not list, added as one driver: the window finds it, reads it through
// its driver's scaling and says what its driver describes when it is missing.
class Pad1000 final : public run::DriverModel {
 public:
  const char* model() const override { return "PAD1000"; }
  run::Entrada entrada() const override { return run::Entrada::Joystick; }
  run::Lectura llegeix(run::Dispositiu& d, run::Poller&) override {
    std::int32_t x = 0, y = 0;
    if (d.llegeix_tauleta(x, y) == 0) return {};
    return {-1, {static_cast<i16>(x * 120 / 1000), static_cast<i16>(y * 120 / 1000)}};
  }
  std::string titol_absent() const override { return "No pad"; }
  std::string lloc(i16, const std::string&) const override { return "the pad"; }
  std::string que_comprovar() const override { return "Plug the pad in."; }
};

TEST_F(DeviceCommands, AModelAddedAsOneDriverIsFoundReadAndDescribed) {
  for (const bool present : {false, true}) {
    SCOPED_TRACE(present);
    window.reset();
    Pad1000 pad;
    run::Dispositius pads;
    pads.afegeix_model(pad);
    auto* access = new run::testing::ScriptedDevice;
    access->present = present;
    pads.registra(run::Entrada::Joystick, std::unique_ptr<run::Dispositiu>(access));
    fp.profiles.write_string(ini(), "Padix", "Model", "PAD1000");
    fp.dialogs.boxes.clear();
    window = std::make_unique<MainWindow>(engine, pads, Carpetes{folder, folder});
    window->show();
    window->arrencada({});
    if (!present) {
      EXPECT_FALSE(engine.state.dispositiu_present);
      ASSERT_FALSE(fp.dialogs.boxes.empty());
      EXPECT_EQ(fp.dialogs.boxes.front().text.rfind("No pad\n\nModel PAD1000; s'ha buscat a the pad.\nPlug the pad in.", 0), 0u)
          << fp.dialogs.boxes.front().text;
      EXPECT_EQ(find<QLabel>("EstatTauleta")->text(), "No pad");
    } else {
      ASSERT_TRUE(engine.state.dispositiu_present);
      auto* overlay = find<OverlayPicture>("PXArea");
      find<QAction>("mn_test")->trigger();
      access->press(500, 250);
      ASSERT_TRUE(pump_until([&] { return !overlay->marks().empty(); }));
      access->release();
      EXPECT_EQ(overlay->marks().back(), QPoint(60, 30));
      find<QAction>("mn_test")->trigger();
    }
    window.reset();
  }
}

}  // namespace
}  // namespace padix::app
