// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The uinput fallback: which physical keys type a character in the user's layout (real
// xkbcommon keymaps), and the kernel devices themselves where /dev/uinput can be opened.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <linux/input.h>
#include <poll.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/wayland/layout_keys.h"
#include "platform/wayland/uinput_devices.h"

namespace padix::platform::wayland {
namespace {

using Press = LayoutKeys::Press;

std::vector<Press> presses(const LayoutKeys& k, char32_t c) { return k.presses_for(c); }

TEST(LayoutKeys, CharactersThroughTheUsersLayout) {
  const LayoutKeys us({"us", "", "", ""}), es({"es", "", "", ""});
  ASSERT_TRUE(us.ok());
  ASSERT_TRUE(es.ok());
  struct Case {
    const LayoutKeys& layout;
    char32_t ch;
    std::vector<std::uint32_t> codes;  // evdev codes pressed in order
    bool last_shift, last_level3;
  };
  const Case cases[] = {
      {us, U'a', {KEY_A}, false, false},
      {us, U'A', {KEY_A}, true, false},
      {us, U'@', {KEY_2}, true, false},
      {us, U'\n', {KEY_ENTER}, false, false},
      {es, U'ç', {KEY_BACKSLASH}, false, false},
      {es, U'ñ', {KEY_SEMICOLON}, false, false},
      {es, U'Ñ', {KEY_SEMICOLON}, true, false},
      {es, U'€', {KEY_E}, false, true},
      {es, U'@', {KEY_2}, false, true},
      {es, U'·', {KEY_3}, true, false},
      {es, U'à', {KEY_LEFTBRACE, KEY_A}, false, false},   // dead grave, then a
      {es, U'È', {KEY_LEFTBRACE, KEY_E}, true, false},    // dead grave, then Shift+e
      {es, U'é', {KEY_APOSTROPHE, KEY_E}, false, false},  // dead acute
      {es, U'ü', {KEY_APOSTROPHE, KEY_U}, false, false},  // dead diaeresis is Shift on the acute key
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<unsigned>(c.ch)));
    const std::vector<Press> got = presses(c.layout, c.ch);
    ASSERT_EQ(got.size(), c.codes.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].code, c.codes[i]);
    EXPECT_EQ(got.back().shift, c.last_shift);
    EXPECT_EQ(got.back().level3, c.last_level3);
  }
  // What a layout cannot type is not typed at all, rather than as something else.
  EXPECT_TRUE(presses(us, U'€').empty());
  EXPECT_TRUE(presses(us, U'ç').empty());
  EXPECT_TRUE(presses(es, U'Ж').empty());
}

TEST(LayoutKeys, SystemKeyboardFile) {
  const LayoutNames n = parse_default_keyboard(
      "# KEYBOARD CONFIGURATION FILE\nXKBMODEL=\"pc105\"\nXKBLAYOUT=\"es,us\"\nXKBVARIANT=\"cat,\"\n"
      "XKBOPTIONS=\"\"\nBACKSPACE=\"guess\"\n");
  EXPECT_EQ(n.layout, "es,us");
  EXPECT_EQ(n.variant, "cat,");
  EXPECT_EQ(n.model, "pc105");
  EXPECT_TRUE(n.options.empty());
  // The first of a list of layouts is the one typed with.
  const LayoutKeys cat(n);
  ASSERT_TRUE(cat.ok());
  ASSERT_EQ(presses(cat, U'·').size(), 1u);
  EXPECT_FALSE(LayoutKeys({"no-such-layout", "", "", ""}).ok());
}

// The keyboard device end to end: the events it sends, read back from its own event node.
TEST(UinputKeys, EventsOfTheKernelDevice) {
  if (::access("/dev/uinput", W_OK) != 0)
    GTEST_SKIP() << "not run: /dev/uinput cannot be opened here (no uinput module, or no access)";
  UinputKeys keys({"es", "", "", ""});
  // Its event node, found by name.
  std::string node;
  for (int i = 0; i < 200 && node.empty(); ++i) {
    for (const auto& e : std::filesystem::directory_iterator("/sys/class/input")) {
      std::ifstream name(e.path() / "device/name");
      std::string n;
      std::getline(name, n);
      if (n == "Padix keyboard" && e.path().filename().string().starts_with("event"))
        node = "/dev/input/" + e.path().filename().string();
    }
    if (node.empty()) ::usleep(10000);
  }
  ASSERT_FALSE(node.empty());
  const int fd = ::open(node.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(fd, 0);
  EXPECT_TRUE(keys.send_keys({KeyStroke::character(U'€'), KeyStroke::character(U'à')}));
  std::vector<std::pair<int, int>> got;  // code, value
  pollfd p{fd, POLLIN, 0};
  while (got.size() < 10 && ::poll(&p, 1, 2000) > 0) {
    input_event ev;
    while (::read(fd, &ev, sizeof ev) == sizeof ev)
      if (ev.type == EV_KEY) got.push_back({ev.code, ev.value});
  }
  ::close(fd);
  const std::vector<std::pair<int, int>> want = {{KEY_RIGHTALT, 1}, {KEY_E, 1}, {KEY_E, 0}, {KEY_RIGHTALT, 0},
                                                 {KEY_LEFTBRACE, 1}, {KEY_LEFTBRACE, 0}, {KEY_A, 1}, {KEY_A, 0}};
  EXPECT_EQ(got, want);
}

}  // namespace
}  // namespace padix::platform::wayland
