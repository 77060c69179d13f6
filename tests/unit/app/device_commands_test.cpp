// The main window's device commands over a scripted touch tablet: the tablet test marks the
// pressed points and ends with another tool; without a device it does nothing.
#include <QLabel>
#include <QTimer>
#include <chrono>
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
  void pump(int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
      QApplication::processEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  run::testing::ScriptedDevice* tablet = new run::testing::ScriptedDevice;
};

TEST_F(DeviceCommands, TabletTestMarksEachPressedPointUntilUnchecked) {
  start_with_tablet();
  ASSERT_EQ(engine.state.dispositiu_present, -1);
  auto* test = find<QAction>("mn_test");
  auto* overlay = find<OverlayPicture>("PXArea");
  test->trigger();
  ASSERT_TRUE(test->isChecked());
  tablet->press(30, 40);
  pump(100);
  tablet->release();
  ASSERT_FALSE(overlay->marks().empty());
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
  pump(60);
  EXPECT_FALSE(test->isChecked());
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
