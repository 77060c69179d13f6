// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The command line that prints sheets: what it asks for, and what it refuses.
#include <gtest/gtest.h>

#include "run/print_command.h"

namespace padix::run {
namespace {

TEST(PrintCommand, ReadsTheOutputThePaperAndTheTemplateInAnyOrder) {
  EXPECT_FALSE(llegeix_ordre_impressio({"JOC.PXW"}));
  EXPECT_FALSE(llegeix_ordre_impressio({}));

  auto o = llegeix_ordre_impressio({"--print-pdf", "out.pdf", "Joc.pxw"});
  ASSERT_TRUE(o);
  EXPECT_EQ(o->error, "");
  EXPECT_EQ(o->pdf, "out.pdf");
  EXPECT_EQ(o->paper, "A4");
  EXPECT_EQ(o->plantilla, "Joc.pxw");

  o = llegeix_ordre_impressio({"Joc.pxw", "--paper", "a3", "--print-pdf", "out.pdf"});
  EXPECT_EQ(o->paper, "A3");
  EXPECT_EQ(o->plantilla, "Joc.pxw");
  EXPECT_EQ(llegeix_ordre_impressio({"--paper=A3", "--print-pdf", "o.pdf", "t.pxw"})->paper, "A3");
  o = llegeix_ordre_impressio({"--print-pdf", "o.pdf", "--surface", "250x200", "t.pxw"});
  EXPECT_EQ(o->surface, "250x200");
  EXPECT_EQ(o->plantilla, "t.pxw");
  EXPECT_EQ(llegeix_ordre_impressio({"--print-pdf", "o.pdf", "t.pxw", "--surface"})->error,
            "--surface needs a value");
}

TEST(PrintCommand, WrongArgumentsAreExplained) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  for (const Case& c : {Case{{"--print-pdf"}, "--print-pdf needs a value"},
                        Case{{"--print-pdf", "o.pdf"}, "no template named"},
                        Case{{"--print-pdf", "o.pdf", "a.pxw", "b.pxw"}, "more than one template named"},
                        Case{{"--print-pdf", "o.pdf", "--paper", "letter", "a.pxw"}, "paper LETTER: use A4 or A3"},
                        Case{{"--print-pdf", "o.pdf", "a.pxw", "--paper"}, "--paper needs a value"}}) {
    const auto o = llegeix_ordre_impressio(c.args);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->error, c.error);
  }
}

}  // namespace
}  // namespace padix::run
