// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The program with a start program that takes seconds to show its window, as office suites and
// browsers do: the start keys and the presses wait for it, in order, and then arrive.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "files/template_file.h"
#include "x11/app/padix_program.h"

namespace padix {
namespace {

namespace fs = std::filesystem;
using namespace x11test;
using namespace std::chrono_literals;

TEST_F(PadixProgram, StartKeysAndPressesWaitForASlowStartProgram) {
  Template t;
  t.startProgram = "sh -c \"sleep 2.5; exec " + target_command() + "\"";
  t.startKeys = "ab";
  t.areas = {area(0, 0, 119, 119, 1, "cd")};
  const std::string tpl = dir_ + "/LENT.pxw";
  ASSERT_FALSE(escriu_plantilla(t, tpl));
  start({tpl});
  dismiss_device_message();
  const Captions c = wait_for_tablet();
  const Window padix = wait_for_window(c.at({"Padix", "title"}));
  ASSERT_NE(padix, 0u);
  // A pupil presses before the program is there: the press waits behind the start keys.
  if (find_window(target_title_) != 0)
    std::printf("note: the machine is slow; the start program showed before the press\n");
  click_tablet(padix, c.at({"Tauvirt", "square"}), 60, 60);
  ASSERT_NE(wait_for_window(target_title_), 0u);
  EXPECT_EQ(typed_after(4), "abcd");
  EXPECT_EQ(read_file(session_log()).find("no ha obert"), std::string::npos) << read_file(session_log());
}

}  // namespace
}  // namespace padix
