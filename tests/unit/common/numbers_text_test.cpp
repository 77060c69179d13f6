// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "common/failure.h"
#include "common/numbers.h"
#include "common/text.h"

namespace padix {
namespace {

// The rule holds whatever the process locale is: the window toolkit sets it from the desktop,
// where a Catalan or Spanish one writes "2,5".
TEST(Numbers, LeadingNumberRuleUnderEveryProcessLocale) {
  const struct {
    const char* text;
    double value;
  } cases[] = {{"12abc", 12}, {"  -3.5x", -3.5}, {"abc", 0},   {"", 0},     {".5", 0.5},
               {"1e3", 1000}, {"1e", 1},         {"+7", 7},    {"-", 0},    {"3,5", 3},
               {"2.5", 2.5},  {"5.", 5},         {"+.25", .25}, {"1e999", 0}, {"-1.6e1", -16}};
  const std::string before = setlocale(LC_ALL, nullptr);
  int locales = 0;
  for (const char* name : {"C", "ca_ES.UTF-8", "es_ES.UTF-8"}) {
    if (setlocale(LC_ALL, name) == nullptr) continue;
    ++locales;
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(leading_number(c.text), c.value) << c.text << " " << name;
  }
  setlocale(LC_ALL, before.c_str());
  if (locales < 3) GTEST_SKIP() << "ca_ES.UTF-8 or es_ES.UTF-8 is not installed; checked under C only";
}

TEST(Numbers, HalvesRoundToEvenAndOverflowFails) {
  EXPECT_EQ(to_i16(2.5), 2);
  EXPECT_EQ(to_i16(3.5), 4);
  EXPECT_EQ(to_i16(-2.5), -2);
  EXPECT_EQ(to_i16(32767.4), 32767);
  EXPECT_THROW(to_i16(32767.5), Failure);
  EXPECT_THROW(to_i16(-32769), Failure);
  EXPECT_FALSE(try_i16(1e9).has_value());
}

TEST(Numbers, PlainNumber) {
  EXPECT_TRUE(is_plain_number(" 12 "));
  EXPECT_TRUE(is_plain_number("-1.25"));
  EXPECT_FALSE(is_plain_number("12a"));
  EXPECT_FALSE(is_plain_number(""));
}

TEST(Text, Cp1252RoundTripsEveryByte) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  const std::string utf8 = from_cp1252(all);
  const auto back = to_cp1252(utf8);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, all);
  EXPECT_EQ(from_cp1252("\x80\xD1\xB7"), "€Ñ·");
}

TEST(Text, Cp1252NamesTheCharacterItCannotHold) {
  char32_t bad = 0;
  EXPECT_FALSE(to_cp1252("abc→d", &bad).has_value());
  EXPECT_EQ(bad, U'→');
}

TEST(Text, UpperCaseFollowsWindowsForLatinLetters) {
  EXPECT_EQ(upper("àèéíïòóúüçñ l·l ÿ œ"), "ÀÈÉÍÏÒÓÚÜÇÑ L·L Ÿ Œ");
  EXPECT_EQ(lower("ÀÇÑ"), "àçñ");
  EXPECT_EQ(upper("ß÷"), "ß÷");
}

TEST(Text, Utf8HelpersCountCharactersNotBytes) {
  EXPECT_EQ(utf8_length("àb€"), 3u);
  EXPECT_EQ(utf8_left("àb€x", 3), "àb€");
  EXPECT_EQ(utf8_decode("a\xFF"), std::u32string(U"a\uFFFD"));
  EXPECT_EQ(find_ignore_case("prog\\Notepad.exe x", ".EXE"), 12u);
}

}  // namespace
}  // namespace padix
