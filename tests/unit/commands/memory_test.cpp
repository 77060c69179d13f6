// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The memory register, its number rules in the C locale and in a "," locale, and SIM.
#include "commands_fixture.h"

namespace padix::testing_support {
namespace {

class Memory : public CommandTest {};

TEST_F(Memory, CountingFromEmpty) {
  run("{|M+ 5}");
  EXPECT_EQ(e.state.memoria, "5");  // the empty register is text: 5 is appended
  run("{|M+ 5}");
  EXPECT_EQ(e.state.memoria, "10");
  run("{|M- n }");
  EXPECT_EQ(e.state.memoria, "10");  // n has the value 0
  run("{|M- 12abc}{|M- 0.5}");
  EXPECT_EQ(e.state.memoria, "-2.5");
  run("{|CM }");
  EXPECT_EQ(e.state.memoria, "");
}

TEST_F(Memory, TextIsAppendedAndNeverSubtracted) {
  run("{|M- n }");
  EXPECT_EQ(e.state.memoria, "");
  run("{|CM }{|M+ abcd }{|M+ ef}{|M- 3}{|M+ 4}");
  EXPECT_EQ(e.state.memoria, "abcdef4");
}

TEST_F(Memory, ArgumentFromTheClipboard) {
  fp.clipboard.set_text("7");
  e.state.memoria = "3";
  run("{|M+ {|RCW }}");
  EXPECT_EQ(e.state.memoria, "10");
  run("{|M+ {|RM }}");
  EXPECT_EQ(e.state.memoria, "20");
}

TEST_F(Memory, OverflowFailsAndKeepsTheRegister) {
  e.state.memoria = "1e308";
  run("{|M+ 1e308}");
  EXPECT_EQ(box_codes(), std::vector<std::string>{"6"});
  EXPECT_EQ(e.state.memoria, "1e308");
}

TEST_F(Memory, RmTypesTheRegister) {
  run("{|CM }{|M+ Bon dia}{|RM }");
  EXPECT_EQ(typed(), "Bon dia");
}

TEST(NumberLocaleC, CountsAsNumber) {
  const NumberLocale c;
  for (const char* yes : {"12", " 12 ", "-3", "+.5", "1.5", "1e5", "2.5E-3", "7."})
    EXPECT_TRUE(c.counts_as_number(yes)) << yes;
  for (const char* no : {"", " ", "abc", "12abc", "1,5", "1e", "--1", ".", "1 2", "e5"})
    EXPECT_FALSE(c.counts_as_number(no)) << no;
}

TEST(NumberLocaleC, WritesTheShortestForm) {
  const NumberLocale c;
  EXPECT_EQ(c.write(8), "8");
  EXPECT_EQ(c.write(-3), "-3");
  EXPECT_EQ(c.write(2.5), "2.5");
  EXPECT_EQ(c.write(0.1 + 0.2), "0.3");
  EXPECT_EQ(c.write(100), "100");
  EXPECT_EQ(c.write(-0.0), "0");
  EXPECT_EQ(c.write(1e20), "1E+20");
}

class CommaLocale : public Memory {
 protected:
  void SetUp() override {
    if (!use_comma_locale()) GTEST_SKIP() << "no ca_ES or es_ES locale installed";
  }
};

TEST_F(CommaLocale, NumbersUseTheLocaleSeparator) {
  const NumberLocale& l = number_locale();
  EXPECT_EQ(l.decimal_point(), ",");
  for (const char* yes : {"2,5", " -1.234,5 ", "1.234", "12", "3,5E2"})
    EXPECT_TRUE(l.counts_as_number(yes)) << yes;
  for (const char* no : {"", "2,5x", ".5", "1..2", "1.", "1,2,3"})
    EXPECT_FALSE(l.counts_as_number(no)) << no;
  EXPECT_EQ(l.write(2.5), "2,5");
  EXPECT_EQ(l.write(-3), "-3");
  EXPECT_DOUBLE_EQ(l.value("1.234,5"), 1234.5);
  EXPECT_DOUBLE_EQ(l.value("2.5"), 2.5);  // texts without the locale's separator: "." rule
  EXPECT_DOUBLE_EQ(l.value("12abc"), 12);
}

TEST_F(CommaLocale, SequencesWriteBackWithComma) {
  run("{|M+ 5}{|M+ 5}{|M- n }");
  EXPECT_EQ(e.state.memoria, "10");
  run("{|M+ 2.5}");
  EXPECT_EQ(e.state.memoria, "12,5");
  // What was written back reads back as written.
  run("{|M+ 1}");
  EXPECT_EQ(e.state.memoria, "13,5");
  run("{|M- 0.5}");
  EXPECT_EQ(e.state.memoria, "13");
  run("{|CM }{|M- 1}");
  EXPECT_EQ(e.state.memoria, "");
}

TEST_F(CommaLocale, ConditionalComparesTheWrittenText) {
  run("{|CM }{|M+ 1}{|M+ 0.5}");
  run("{|SIM 1,5 {si} {no}}");
  run("{|SIM 1.5 {si} {no}}");
  EXPECT_EQ(typed(), "sino");
}

class Conditional : public CommandTest {};

TEST_F(Conditional, BranchesByExactText) {
  run("{|CM }{|M+ abcd }");
  run("{|SIM abcd {cert} { fals }}");
  EXPECT_EQ(typed(), "cert");
  run("{|SIM ABCD {cert} { fals }}");
  EXPECT_EQ(typed(), "cert fals ");
}

TEST_F(Conditional, MenuTemplateTypesTheSecondBranchWithItsBlanks) {
  e.state.memoria = "res";
  run("{|SIM xxx {cert} { fals }}");
  EXPECT_EQ(typed(), " fals ");
}

TEST_F(Conditional, BranchesAreAreaTexts) {
  e.state.memoria = "a";
  // The first branch is itself a SIM on the same register; the key run after the outer brace
  // runs afterwards.
  run("{|SIM a {{|SIM b {x} {y{ENTER}}}} {z}}!");
  EXPECT_EQ(typed(), "y!");
  run("{|SIM a {{|CM }{|M+ 2}{|RM }} {z}}");
  EXPECT_EQ(typed(), "y!2");
}

TEST_F(Conditional, MissingPieces) {
  e.state.memoria = "x";
  run("{|SIM x}");  // no blank after the value
  EXPECT_EQ(box_codes(), std::vector<std::string>{"5"});
  run("{|SIM x }{|SIM y {only}}{|SIM z {a}}");
  EXPECT_EQ(typed(), "");
  EXPECT_EQ(fp.dialogs.boxes.size(), 1u);
  // A branch that never closes runs to the end of the command text.
  executa_condicional(e, "{|SIM x {abc");
  EXPECT_EQ(typed(), "abc");
  executa_condicional(e, "{|SIM y {abc} {de");
  EXPECT_EQ(typed(), "abcde");
}

TEST_F(Conditional, MixedCaseIsNoConditional) {
  e.state.memoria = "xxx";
  run("{|Sim xxx {cert} { fals }}");
  EXPECT_EQ(typed(), "");
  EXPECT_TRUE(fp.dialogs.boxes.empty());
}

}  // namespace
}  // namespace padix::testing_support
