// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "actions/key_sequence.h"

#include <gtest/gtest.h>

#include "common/failure.h"

namespace padix {
namespace {

using platform::Key;
using platform::KeyStroke;

KeyStroke D(Key k) { return KeyStroke::down(k); }
KeyStroke U(Key k) { return KeyStroke::up(k); }
KeyStroke C(char32_t c) { return KeyStroke::character(c); }
std::vector<KeyStroke> tap(Key k) { return {D(k), U(k)}; }

struct Case {
  const char* run;
  std::vector<KeyStroke> strokes;
};

class KeySequence : public testing::TestWithParam<Case> {};

TEST_P(KeySequence, ProducesStrokes) {
  EXPECT_EQ(parse_key_sequence(GetParam().run), GetParam().strokes) << GetParam().run;
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeySequence,
    testing::Values(
        Case{"", {}},
        Case{"Hola", {C('H'), C('o'), C('l'), C('a')}},
        Case{"ñÑ·€", {C(U'ñ'), C(U'Ñ'), C(U'·'), C(U'€')}},
        Case{"~", tap(Key::Enter)},
        Case{"{ENTER}", tap(Key::Enter)},
        Case{"{enter}", tap(Key::Enter)},
        Case{"^A", {D(Key::Control), C('A'), U(Key::Control)}},
        Case{"%Q", {D(Key::Alt), C('Q'), U(Key::Alt)}},
        Case{"+{TAB}", {D(Key::Shift), D(Key::Tab), U(Key::Tab), U(Key::Shift)}},
        Case{"%{F4}", {D(Key::Alt), D(Key::F4), U(Key::F4), U(Key::Alt)}},
        // Alt+Space, then r on its own.
        Case{"% r", {D(Key::Alt), C(' '), U(Key::Alt), C('r')}},
        // Modifiers combine and are released last pressed first.
        Case{"^%x", {D(Key::Control), D(Key::Alt), C('x'), U(Key::Alt), U(Key::Control)}},
        Case{"++a", {D(Key::Shift), C('a'), U(Key::Shift)}},
        Case{"+(ab)c", {D(Key::Shift), C('a'), C('b'), U(Key::Shift), C('c')}},
        Case{"+(a^(b))", {D(Key::Shift), C('a'), D(Key::Control), C('b'), U(Key::Control),
                          U(Key::Shift)}},
        // Shift already held by the group is not pressed twice.
        Case{"+(+a)", {D(Key::Shift), C('a'), U(Key::Shift)}},
        Case{"(ab)", {C('a'), C('b')}},
        Case{"{LEFT 3}", {D(Key::Left), U(Key::Left), D(Key::Left), U(Key::Left), D(Key::Left),
                          U(Key::Left)}},
        Case{"+{LEFT 2}", {D(Key::Shift), D(Key::Left), U(Key::Left), D(Key::Left), U(Key::Left),
                           U(Key::Shift)}},
        Case{"{a 3}", {C('a'), C('a'), C('a')}},
        Case{"{LEFT 0}x", {C('x')}},
        Case{"{+}{^}{%}{~}{(}{)}{[}{]}{{}{}}",
             {C('+'), C('^'), C('%'), C('~'), C('('), C(')'), C('['), C(']'), C('{'), C('}')}},
        Case{"{} 2}", {C('}'), C('}')}},
        Case{"{SCROLLOCK}{SCROLLLOCK}{CAPSLOCK}",
             {D(Key::ScrollLock), U(Key::ScrollLock), D(Key::ScrollLock), U(Key::ScrollLock),
              D(Key::CapsLock), U(Key::CapsLock)}},
        Case{"{INS}{INSERT}", {D(Key::Insert), U(Key::Insert), D(Key::Insert), U(Key::Insert)}},
        Case{"{F12}{PRTSC}", {D(Key::F12), U(Key::F12), D(Key::PrintScreen), U(Key::PrintScreen)}},
        Case{"a\r\nb\nc\td", {C('a'), D(Key::Enter), U(Key::Enter), C('b'), D(Key::Enter),
                              U(Key::Enter), C('c'), D(Key::Tab), U(Key::Tab), C('d')}},
        // A modifier with nothing to act on is dropped.
        Case{"a+", {C('a')}},
        Case{"(a^)", {C('a')}}));

TEST(KeySequence, EveryNameOfTheTableIsKnown) {
  for (const char* name : {"ENTER", "TAB", "ESC", "BS", "BREAK", "INSERT", "INS", "DEL", "HOME",
                           "END", "PGUP", "PGDN", "LEFT", "RIGHT", "UP", "DOWN", "NUMLOCK",
                           "PRTSC", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10",
                           "F11", "F12"}) {
    const auto s = parse_key_sequence(std::string("{") + name + "}");
    ASSERT_EQ(s.size(), 2u) << name;
    EXPECT_EQ(s[0].kind, KeyStroke::Kind::Down) << name;
  }
}

TEST(KeySequence, BadRunsFailWithCode5) {
  for (const char* run : {"^{FI}", "^{INICI}", "{ENTER", "{", "a}", "{}", "(ab", "ab)", "+(a",
                          "{LEFT x}", "{LEFT -1}", "{LEFT 1001}", "{LEFT 99999999999999999999}",
                          "{ 3}", "{LEFT3}"}) {
    try {
      parse_key_sequence(run);
      ADD_FAILURE() << run << " was accepted";
    } catch (const Failure& f) {
      EXPECT_EQ(f.code(), fail::invalid_argument) << run;
    }
  }
}

TEST(KeySequence, CountAtTheBoundIsAccepted) {
  EXPECT_EQ(parse_key_sequence("{x 1000}").size(), 1000u);
}

TEST(KeySequence, RunsTooLongToTypeFailBeforeAnythingIsSent) {
  std::string run;
  for (int i = 0; i < 600; ++i) run += "{LEFT 1000}";
  EXPECT_THROW(parse_key_sequence(run), Failure);
  EXPECT_EQ(parse_key_sequence(std::string(100000, 'a')).size(), 100000u);
}

TEST(KeySequence, EveryDownHasItsUpInReverseOrder) {
  const auto s = parse_key_sequence("^%+(a{F1 2}+(b))%{DEL}x+");
  std::vector<Key> held;
  for (const KeyStroke& k : s) {
    if (k.kind == KeyStroke::Kind::Down) held.push_back(k.key);
    if (k.kind == KeyStroke::Kind::Up) {
      ASSERT_FALSE(held.empty());
      EXPECT_EQ(held.back(), k.key);
      held.pop_back();
    }
  }
  EXPECT_TRUE(held.empty());
}

}  // namespace
}  // namespace padix

namespace padix {
namespace {

// Each piece as text: keys as they are, a window command as <R>, <X>, <N> or <C>.
std::string pieces_of(std::string_view run) {
  std::string out;
  for (const KeyRunPiece& p : talla_ordres_finestra(run)) {
    if (!out.empty()) out += "|";
    if (!p.command) {
      out += p.keys;
      continue;
    }
    switch (*p.command) {
      case platform::WindowCommand::Restore: out += "<R>"; break;
      case platform::WindowCommand::Maximize: out += "<X>"; break;
      case platform::WindowCommand::Minimize: out += "<N>"; break;
      case platform::WindowCommand::Close: out += "<C>"; break;
    }
  }
  return out;
}

TEST(WindowMenuGestures, OnlyTheFourGesturesBecomeWindowCommands) {
  const struct {
    const char* run;
    const char* pieces;
  } cases[] = {
      {"% r", "<R>"},
      {"% x", "<X>"},
      {"% N", "<N>"},
      {"hola% cadéu", "hola|<C>|adéu"},
      {"% r% x~", "<R>|<X>|~"},
      {"% e", "% e"},          // another letter of the window menu is typed as written
      {"%r", "%r"},            // Alt+R, no Alt+Space
      {"+% r", "+% r"},        // after another modifier
      {"{%} r", "{%} r"},      // a plain percent sign
      {"{% r}", "{% r}"},      // inside braces: the key parser decides
      {"% ", "% "},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(pieces_of(c.run), c.pieces) << c.run;
}

}  // namespace
}  // namespace padix
