// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Ways out of the real program: the end command, the questions on the way out.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <thread>

#include "common/text.h"
#include "x11/app/padix_program.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace padix {
namespace {

using namespace x11test;
using namespace std::chrono_literals;

bool ended_cleanly(int status) { return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0; }

// An old template loads as modified, so entering run mode asks to save it first.
TEST_F(PadixProgram, TheEndCommandEndsAtOnceWithoutAskingAndRunsNothingAfterIt) {
  const std::string tpl = write_old_template(
      {area(10, 10, 110, 110, 1, "{|Tancar}després"), area(0, 0, 5, 5, 1, "x")}, "VELL.PXW");
  start({tpl});
  dismiss_device_message();
  // The question before run mode: Escape leaves it open; it must be answered.
  const Window question = answer_box(XK_Escape, true);
  std::this_thread::sleep_for(500ms);
  ASSERT_TRUE(is_viewable(question)) << "Escape answered a Yes/No question";
  answer_box(XK_n);

  ASSERT_NE(wait_for_window(target_title_), 0u);
  const Captions c = wait_for_tablet();
  const Window padix = wait_for_window(c.at({"Padix", "title"}));
  ASSERT_NE(padix, 0u);
  click_tablet(padix, c.at({"Tauvirt", "square"}), 60, 60);
  const int status = wait_exit(padix_);
  EXPECT_TRUE(ended_cleanly(status)) << "the program did not end: " << window_title(focused_window());
  if (status != -1) padix_ = -1;
  EXPECT_EQ(read_file(out_), "") << "the text after the end command ran";
}

TEST_F(PadixProgram, EscapeAndTheTitleBarOnTheLastQuestionKeepTheProgramRunning) {
  const std::string tpl = write_old_template({area(10, 10, 110, 110, 1, "x")}, "VELL.PXW");
  start({tpl});
  dismiss_device_message();
  answer_box(XK_n);
  const Captions c = wait_for_tablet();
  const std::string title = c.at({"Padix", "title"});
  // In run mode the title bar only says how to leave it: the question comes in the editor.
  finish_run_mode(wait_for_window(title), c);
  Window padix = 0;
  ASSERT_TRUE(wait_until([&] { return (padix = find_window(title)) != 0; }));

  // Escape on the question.
  close_from_title_bar(padix);
  answer_box(XK_Escape);
  std::this_thread::sleep_for(300ms);
  EXPECT_TRUE(running(padix_));
  EXPECT_TRUE(is_viewable(padix));

  // The question's own title bar.
  close_from_title_bar(padix);
  const Window box = wait_for_window("Padix");
  ASSERT_NE(box, 0u);
  close_from_title_bar(box);
  EXPECT_TRUE(wait_until_gone(box));
  std::this_thread::sleep_for(300ms);
  EXPECT_TRUE(running(padix_));
  EXPECT_EQ(find_window(title), padix) << "the template is no longer shown";

  // No: the program ends without saving.
  close_from_title_bar(padix);
  answer_box(XK_n);
  const int status = wait_exit(padix_);
  EXPECT_TRUE(ended_cleanly(status));
  if (status != -1) padix_ = -1;
}

}  // namespace
}  // namespace padix
