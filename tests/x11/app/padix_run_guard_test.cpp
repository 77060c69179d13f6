// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Run mode never blocks a pupil and cannot be left by accident: a failing press is told
// without a box and the next press types at once; the window's close button only says how to
// leave; the teacher's keys held leave run mode and never reach the target.
#include <gtest/gtest.h>
#include <X11/Xatom.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <filesystem>
#include <thread>

#include "x11/app/padix_program.h"

namespace padix {
namespace {

namespace fs = std::filesystem;
using namespace x11test;
using namespace std::chrono_literals;

// The frame's top edge in root coordinates: the client's top less the title bar.
int frame_top(Window w) {
  Display* d = session().display();
  Atom type = 0;
  int format = 0;
  unsigned long n = 0, left = 0;
  unsigned char* data = nullptr;
  long title = 0;
  if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_FRAME_EXTENTS", False), 0, 4, False,
                         XA_CARDINAL, &type, &format, &n, &left, &data) == Success &&
      data && n == 4)
    title = reinterpret_cast<long*>(data)[2];
  if (data) XFree(data);
  return root_geometry(w).y - static_cast<int>(title);
}

// The sheet moved out of the target's way lands with its whole frame on the screen.
void expect_frame_on_screen(Window padix) {
  std::this_thread::sleep_for(1500ms);  // past the window manager's late moves
  EXPECT_GE(frame_top(padix), 0) << "the title bar is above the screen";
}

TEST_F(PadixProgram, AFailingPressIsToldWithoutABoxAndThePressAfterItTypesAtOnce) {
  const std::string tpl = write_template({area(10, 10, 50, 50, 1, "x{BOGUS}"), area(60, 10, 110, 50, 1, "hola")});
  const auto [padix, square] = start_on_tablet(tpl, "ca_ES.UTF-8");
  ASSERT_NE(padix, 0u);
  expect_frame_on_screen(padix);
  click_tablet(padix, square, 30, 30);
  click_tablet(padix, square, 80, 30);
  EXPECT_EQ(typed_after(4), "hola");
  EXPECT_TRUE(wait_until([&] { return read_file(session_log()).find("5: ") != std::string::npos; }))
      << read_file(session_log());
  EXPECT_EQ(find_window("Padix"), 0u) << "a box stopped the pupil";
}

TEST_F(PadixProgram, TheCloseButtonInRunModeOnlySaysHowToLeaveAndTheTeachersKeysDo) {
  const std::string tpl = write_template();
  start({tpl}, {}, {"PADIX_FINISH_HOLD_MS=800"});
  dismiss_device_message();
  ASSERT_NE(wait_for_window(target_title_), 0u);
  ASSERT_TRUE(wait_until([&] { return fs::exists(out_); }));
  const Captions c = wait_for_tablet();
  const Window padix = wait_for_window(c.at({"Padix", "title"}));
  ASSERT_NE(padix, 0u);
  expect_frame_on_screen(padix);

  close_from_title_bar(padix);
  EXPECT_TRUE(wait_until([&] { return read_file(session_log()).find("Finalitzar") != std::string::npos; }))
      << "the close button did not say how to leave";
  EXPECT_TRUE(running(padix_));
  click_tablet(padix, c.at({"Tauvirt", "square"}), 30, 30);
  EXPECT_EQ(typed_after(5), "hola ") << "run mode did not go on";

  // Ctrl+Shift+F12 held: run mode ends, and the target never saw the keys.
  Display* d = session().display();
  const KeyCode ctrl = XKeysymToKeycode(d, XK_Control_L), shift = XKeysymToKeycode(d, XK_Shift_L),
                f12 = XKeysymToKeycode(d, XK_F12);
  for (KeyCode k : {ctrl, shift, f12}) XTestFakeKeyEvent(d, k, True, 0);
  XSync(d, False);
  std::this_thread::sleep_for(1500ms);
  for (KeyCode k : {f12, shift, ctrl}) XTestFakeKeyEvent(d, k, False, 0);
  XSync(d, False);
  EXPECT_TRUE(wait_until([&] {
    return read_captions(captions_).count({"Tauvirt", "square"}) == 0;
  })) << "the teacher's keys did not end run mode";
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(read_file(out_), "hola ") << "the grabbed keys reached the target";
  EXPECT_TRUE(running(padix_));
}

}  // namespace
}  // namespace padix
