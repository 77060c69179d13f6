// The main window's device commands over a scripted touch tablet: the tablet test marks the
// pressed points and ends with another tool; without a device it does nothing.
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

}  // namespace
}  // namespace padix::app
