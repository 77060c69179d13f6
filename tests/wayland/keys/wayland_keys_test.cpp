// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The Wayland key sender against a real foot on a private headless sway.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "actions/key_sequence.h"
#include "common/text.h"
#include "platform/wayland/wayland_connection.h"
#include "platform/wayland/wayland_keys_windows.h"
#include "wayland/support/sway_session.h"

namespace padix {
namespace {

using platform::KeyStroke;
using platform::wayland::WaylandConnection;
using platform::wayland::WaylandKeysAndWindows;
namespace wt = waylandtest;

wt::SwaySession& sway() { return wt::shared_sway(); }

class WaylandKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!sway().skipped().empty()) GTEST_SKIP() << "not run: " << sway().skipped();
  }

  // A fresh keyboard of ours, then a new foot recording into its own file, focused. The
  // keyboard comes first: on a seat with no other keyboard, making one changes the seat's
  // capabilities and running clients take a new keyboard of their own, missing what comes
  // meanwhile. Padix makes its keyboard once, at start.
  void start_target(const std::string& app_id) {
    keys_.reset();
    connection_ = std::make_unique<WaylandConnection>(sway().wayland_display());
    keys_ = std::make_unique<WaylandKeysAndWindows>(*connection_);
    out_ = sway().runtime_dir() + "/" + app_id + ".bytes";
    std::remove(out_.c_str());
    wt::recording_foot(sway(), app_id, out_);
    ASSERT_TRUE(sway().wait_for_app(app_id)) << sway().tree();
    // The recorder has put the terminal in raw mode once the file exists.
    ASSERT_TRUE(wt::wait_for_file(out_));
    for (int i = 0; i < 500 && sway().focused_app_id() != app_id; ++i) wt::wait_for_bytes(out_, 1, std::chrono::milliseconds(10));
    ASSERT_EQ(sway().focused_app_id(), app_id);
  }

  std::string type(const std::string& run, std::size_t expected_bytes) {
    EXPECT_TRUE(keys_->send_keys(parse_key_sequence(run)));
    return wt::wait_for_bytes(out_, expected_bytes);
  }

  std::string out_;
  std::unique_ptr<WaylandConnection> connection_;
  std::unique_ptr<WaylandKeysAndWindows> keys_;
};

struct TypingCase {
  const char* layout;
  const char* run;
  std::string bytes;
};

// Catalan text, named keys and held modifiers, under two layouts: the result never depends on
// the user's layout, and the first character of a new keyboard arrives.
TEST_F(WaylandKeys, TypesExactlyWhateverTheLayout) {
  const TypingCase cases[] = {
      {"us", "Col·legi: àéç €5{ENTER}{TAB}{F5}", "Col·legi: àéç €5\r\t\x1b[15~"},
      {"es", "Col·legi: àéç €5{ENTER}{TAB}{F5}", "Col·legi: àéç €5\r\t\x1b[15~"},
      {"es", "ÑANDÚ ñandú ¿Què? «l·l» @#~", "ÑANDÚ ñandú ¿Què? «l·l» @#\r"},
      {"us", "+a+(bc)z", "ABCz"},
      {"us", "x^a{ENTER}z", "x\x01\rz"},
      // A capital after Control is still the shortcut's key: Control+Shift+C would copy instead.
      {"us", "x^Cz", "x\x03z"},
      {"es", "y z ; : / [ ]", "y z ; : / [ ]"},
  };
  int n = 0;
  for (const TypingCase& c : cases) {
    SCOPED_TRACE(std::string(c.layout) + ": " + c.run);
    ASSERT_FALSE(sway().swaymsg({"input", "type:keyboard", "xkb_layout", c.layout}).empty());
    start_target("rec" + std::to_string(n++));
    EXPECT_EQ(type(c.run, c.bytes.size()), c.bytes);
  }
}

// More different characters than one keymap has keys for: the run is cut into pieces, each
// with its keymap, and nothing is lost or changed at the cuts.
TEST_F(WaylandKeys, MoreCharactersThanKeysArriveInOrder) {
  start_target("manychars");
  std::string text;
  for (char32_t c = 0xa1; c <= 0x17f; ++c) text += utf8_encode(std::u32string(1, c));
  for (char32_t c = 0x391; c <= 0x3a9; ++c)
    if (c != 0x3a2) text += utf8_encode(std::u32string(1, c));
  for (char32_t c = 0x4e00; c < 0x4e64; ++c) text += utf8_encode(std::u32string(1, c));
  text += "abc";
  std::string run;
  for (char ch : text) {
    if (std::string("+^%~(){}[]").find(ch) != std::string::npos) run += std::string("{") + ch + "}";
    else run += ch;
  }
  const std::size_t before = keys_->keymap_changes();
  EXPECT_EQ(type(run, text.size()), text);
  EXPECT_GE(keys_->keymap_changes(), before + 2);
}

// The compositor ends a client that falls too far behind: a long run is paced, and every
// character of it arrives in a target that is still there.
TEST_F(WaylandKeys, LongRunReachesATargetThatKeepsUp) {
  start_target("longrun");
  std::string text;
  while (text.size() < 6000) text += "Col·legi d'Educació Especial: àèéíïòóúüç ÀÈÉÍÏÒÓÚÜÇ l·l 5€ ";
  EXPECT_EQ(type(text, text.size()), text);
  EXPECT_TRUE(sway().wait_for_app("longrun", std::chrono::milliseconds(100)));
}

}  // namespace
}  // namespace padix
