// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The [Acces] section of PADIX.INI and the switch names.
#include <gtest/gtest.h>

#include "access/settings.h"
#include "access/switch_names.h"
#include "platform/fake/fake_platform.h"

namespace padix::access {
namespace {

constexpr const char* kIni = "/p/PADIX.INI";

TEST(AccessSettings, DefaultsValuesAndOutOfRangeNumbers) {
  platform::fake::FakePlatform fp;
  Settings d = read_settings(fp.profiles, kIni);
  EXPECT_EQ(d.method, Method::Click);
  EXPECT_EQ(d.dwell_ms, 1000);
  EXPECT_EQ(d.step_ms, 1200);
  EXPECT_EQ(d.rounds, 3);
  EXPECT_EQ(d.debounce_ms, 100);
  EXPECT_FALSE(d.speak);

  for (const auto& [k, v] : std::vector<std::pair<std::string, std::string>>{
           {"Metode", "escombrat"}, {"Permanencia", "0"}, {"Polsadors", "2"}, {"Pas", "abc"},
           {"Agrupacio", "Files"}, {"Voltes", "5"}, {"Polsador1", "enter"}, {"Polsador2", "JOY3"},
           {"Rebuig", "-4"}, {"Veu", "si"}, {"ColorRessalt", "#00ff7f"}})
    fp.profiles.write_string(kIni, kSection, k, v);
  const Settings s = read_settings(fp.profiles, kIni);
  EXPECT_EQ(s.method, Method::Scan);
  EXPECT_EQ(s.dwell_ms, 200) << "a dwell of 0 ms would press everything it passes";
  EXPECT_EQ(s.switches, 2);
  EXPECT_EQ(s.step_ms, 1200) << "not a number: the default";
  EXPECT_EQ(s.grouping, Grouping::Rows);
  EXPECT_EQ(s.rounds, 5);
  EXPECT_EQ(s.switch1, "ENTER");
  EXPECT_EQ(s.switch2, "JOY3");
  EXPECT_EQ(s.debounce_ms, 0);
  EXPECT_TRUE(s.speak);
  EXPECT_EQ(s.colour, 0x00FF7Fu);

  // What is written reads back the same.
  platform::fake::FakePlatform other;
  ASSERT_TRUE(write_settings(other.profiles, kIni, s));
  const Settings again = read_settings(other.profiles, kIni);
  EXPECT_EQ(again.method, s.method);
  EXPECT_EQ(again.grouping, s.grouping);
  EXPECT_EQ(again.switch2, s.switch2);
  EXPECT_EQ(again.colour, s.colour);
  EXPECT_EQ(again.speak, s.speak);
}

TEST(AccessSettings, Colours) {
  struct Case {
    const char* text;
    bool ok;
    std::uint32_t colour;
  };
  for (const Case& c : {Case{"#FF8000", true, 0xFF8000}, Case{"ff8000", true, 0xFF8000},
                        Case{"255, 128, 0", true, 0xFF8000}, Case{"256,0,0", false, 0},
                        Case{"#FF80", false, 0}, Case{"vermell", false, 0}, Case{"", false, 0}}) {
    std::uint32_t v = 0;
    EXPECT_EQ(parse_colour(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.colour) << c.text;
    }
  }
  EXPECT_EQ(colour_text(0x0A0B0C), "#0A0B0C");
}

TEST(SwitchNames, KeysButtonsAndClicks) {
  using K = SwitchSource::Kind;
  const auto f9 = parse_switch("F9");
  ASSERT_TRUE(f9);
  EXPECT_EQ(f9->kind, K::Key);
  EXPECT_EQ(f9->key, platform::KeyStroke::down(platform::Key::F9));
  EXPECT_EQ(parse_switch("enter")->key, platform::KeyStroke::down(platform::Key::Enter));
  EXPECT_EQ(parse_switch("a")->key, platform::KeyStroke::character(U'a'));
  EXPECT_EQ(parse_switch("JOY16")->button, 16);
  EXPECT_EQ(parse_switch(" clic ")->kind, K::Click);
  for (const char* bad : {"", "JOY0", "JOY17", "JOYX", "F9 2", "NOTAKEY", "ab"})
    EXPECT_FALSE(parse_switch(bad)) << bad;
}

}  // namespace
}  // namespace padix::access
