// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Which plugged-in tablet the user may not read, from a sysfs tree laid out as the kernel's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "platform/devicelibs/device_libraries.h"

namespace padix::platform {
namespace {

namespace fs = std::filesystem;

class InputAccessTest : public ::testing::Test {
 protected:
  InputAccessTest() {
    char tmpl[] = "/tmp/padix-sysfs-XXXXXX";
    root_ = mkdtemp(tmpl);
  }
  ~InputAccessTest() override { fs::remove_all(root_); }

  // abs and key are the capability masks as the kernel prints them (longs, highest first).
  void device(const std::string& event, const std::string& name, const std::string& abs,
              const std::string& key) {
    const std::string dir = root_ + "/sys/" + event + "/device";
    fs::create_directories(dir + "/capabilities");
    std::ofstream(dir + "/name") << name << "\n";
    std::ofstream(dir + "/capabilities/abs") << abs << "\n";
    std::ofstream(dir + "/capabilities/key") << key << "\n";
  }
  std::string blocked(bool pen) {
    SysfsInputAccess a(root_ + "/sys", "/dev/input",
                       [this](const std::string& node) { return !unreadable_.count(node); });
    return a.blocked_tablet(pen);
  }

  std::string root_;
  std::set<std::string> unreadable_;
};

// BTN_TOUCH is key bit 0x14a, BTN_TOOL_PEN 0x140: both in the sixth 64-bit word.
constexpr const char* kTouchKeys = "400 0 0 0 0 0";
constexpr const char* kPenKeys = "401 0 0 0 0 0";

TEST_F(InputAccessTest, NamesTheTabletThatCannotBeRead) {
  device("event3", "Keyboard", "0", "7 ff 0 0");
  device("event5", "eGalax Touch", "3", kTouchKeys);
  device("event6", "Wacom Pen", "1000003", kPenKeys);
  // A touch screen with a finger tool is still a touch device: it is the screen itself.
  device("event8", "ELAN Touchscreen", "3", "420 0 0 0 0 0");
  std::ofstream(root_ + "/sys/event8/device/properties") << "2\n";
  EXPECT_EQ(blocked(false), "");  // every node readable
  unreadable_ = {"/dev/input/event3", "/dev/input/event5", "/dev/input/event6"};
  const std::string touch = blocked(false);
  EXPECT_TRUE(touch == "/dev/input/event5 (eGalax Touch)" || touch == "/dev/input/event8 (ELAN Touchscreen)")
      << touch;
  EXPECT_EQ(blocked(true), "/dev/input/event6 (Wacom Pen)");
}

// A multi-touch-only overlay: multi-touch X, Y and finger numbers (abs bits 0x35, 0x36, 0x39),
// no X, Y or touch button.
TEST_F(InputAccessTest, AMultiTouchOnlyOverlayIsATablet) {
  device("event9", "MT Overlay", "260000000000000", "0");
  EXPECT_EQ(blocked(false), "");
  unreadable_ = {"/dev/input/event9"};
  EXPECT_EQ(blocked(false), "/dev/input/event9 (MT Overlay)");
}

TEST_F(InputAccessTest, DevicesWithoutBothAxesOrATouchAreNotTablets) {
  device("event1", "Mouse", "0", kTouchKeys);
  // A touchpad: finger tool (0x145), not a direct device.
  device("event7", "SynPS/2 Touchpad", "3", "420 0 0 0 0 0");
  std::ofstream(root_ + "/sys/event7/device/properties") << "5\n";
  device("event2", "Joystick", "3", "0 0 0 0 0 0");
  device("event4", "Broken", "garbage", "zz");
  unreadable_ = {"/dev/input/event1", "/dev/input/event2", "/dev/input/event4", "/dev/input/event7"};
  EXPECT_EQ(blocked(false), "");
  EXPECT_EQ(blocked(true), "");
}

}  // namespace
}  // namespace padix::platform
