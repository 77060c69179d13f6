// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// "Configuració automàtica" in the main window with the real device libraries: a graphics
// tablet plugged in (a device node served by FUSE) is found and its port saved.
#include <QAction>

#include "app/device_set.h"
#include "support/evdev_node.h"
#include "unit/app/app_fixture.h"

namespace padix::app {
namespace {

using testsupport::EvdevNodes;

class AutomaticConfiguration : public MainWindowTest {
 protected:
  void SetUp() override {
    if (!nodes_.ok()) GTEST_SKIP() << "no input device node can be made here: " << nodes_.why_not();
    ::setenv("PADIX_INPUT_DIR", nodes_.folder().c_str(), 1);
  }
  void TearDown() override { ::unsetenv("PADIX_INPUT_DIR"); }
  void start_with_devices() {
    equip_.registra(devices);
    window = std::make_unique<MainWindow>(engine, devices, Carpetes{folder, folder});
    window->set_equip(&equip_);
    window->show();
    window->arrencada({});
  }
  EvdevNodes nodes_;
  EquipDispositius equip_{fp.platform};
};

TEST_F(AutomaticConfiguration, GeniusTabletFoundIsSavedAsTheFirstPort) {
  testsupport::DeviceShape pen;
  pen.keys = {BTN_TOUCH, BTN_TOOL_PEN};
  input_absinfo a{};
  a.maximum = 3000;
  pen.axes = {{ABS_X, a}, {ABS_Y, a}};
  nodes_.add(1, pen);
  fp.profiles.write_string(ini(), "Padix", "Model", "GENIUS");
  start_with_devices();
  // "AUTODETECT" never opens the Genius tablet at start-up.
  ASSERT_FALSE(fp.dialogs.boxes.empty());
  EXPECT_EQ(fp.dialogs.boxes.front().text.rfind(missatge(Msg::TabletNotFound), 0), 0u);
  const std::size_t boxes = fp.dialogs.boxes.size();
  find<QAction>("mn_config_auto")->trigger();
  EXPECT_EQ(fp.profiles.read_string(ini(), "Padix", "Port", "", 40), "COM1");
  // Said, and started at once: no restart needed.
  ASSERT_EQ(fp.dialogs.boxes.size(), boxes + 1);
  EXPECT_NE(fp.dialogs.boxes.back().text.find("COM1"), std::string::npos) << fp.dialogs.boxes.back().text;
  EXPECT_TRUE(engine.state.dispositiu_present);
  // The library lets the node go before the test's file system is taken down.
  window.reset();
  equip_.genius().finaliza_tabla();
}

TEST_F(AutomaticConfiguration, NoGeniusTabletSavesNothing) {
  fp.profiles.write_string(ini(), "Padix", "Model", "GENIUS");
  start_with_devices();
  find<QAction>("mn_config_auto")->trigger();
  EXPECT_EQ(fp.profiles.read_string(ini(), "Padix", "Port", "none", 40), "none");
  EXPECT_NE(fp.dialogs.boxes.back().text.find("tauleta gràfica"), std::string::npos)
      << fp.dialogs.boxes.back().text;
}

}  // namespace
}  // namespace padix::app
