// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The real program on the test's Xvfb with openbox: its own Padix folder and runtime folder,
// the captions it dumps, the presses it traces, and a recording xterm as start program.
#include <gtest/gtest.h>
#include <sys/types.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/template.h"
#include "x11/support/x11_harness.h"

namespace padix::x11test {

// One caption dump of the program: (objectName, kind) -> text.
using Captions = std::map<std::pair<std::string, std::string>, std::string>;
Captions read_captions(const std::string& path);

// What the caption table makes of a Catalan caption in Spanish.
std::string spanish(const char* catalan);

// A key of the server's keyboard pressed and released through XTest (Shift added for a
// keysym on the second level).
void press_key(unsigned long keysym, unsigned long modifier = 0);
// ASCII text typed key by key into whatever has the focus.
void type_ascii(const std::string& text);

// Waits for the message box titled "Padix" whose text is not known here, gives it the focus
// and presses `keysym` in it; the box must then go away unless `stays` is set.
Window answer_box(unsigned long keysym, bool stays = false);

// Gives a window the keyboard focus and waits until it has it.
void focus(Window w);

// What a window manager sends for the title bar's close button (WM_DELETE_WINDOW).
void close_from_title_bar(Window w);

class PadixProgram : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void write_ini(const std::string& utf8);
  // The start program: a recording xterm whose bytes land in out_.
  std::string target_command();
  // A template whose start program is the recording xterm, with three areas on page 1 and one
  // on page 2 (or the areas given).
  std::string write_template(std::vector<AreaRecord> areas = {}, const std::string& name = "T.pxw");
  // The same written in the old layout (version 1), which loads as modified.
  std::string write_old_template(const std::vector<AreaRecord>& areas, const std::string& name);
  static AreaRecord area(int x0, int y0, int x1, int y1, int page, const std::string& text);

  void start(const std::vector<std::string>& args, const std::string& cwd = {},
             const std::vector<std::string>& env = {});
  // Starts the program on the template in a locale ("ca_ES.UTF-8") and waits for its on-screen
  // tablet: the window and the tablet's square inside it; no window when it never came.
  std::pair<Window, std::string> start_on_tablet(const std::string& tpl, const std::string& locale);
  // The start-up message 113 ("No es localitza la tauleta"): no device driver is found.
  // With a template to run it is no box: it is waited for in the session log.
  void dismiss_device_message();
  // The session log in the program's Padix folder.
  std::string session_log() const;

  std::size_t presses_handled() const;
  Captions wait_for_captions(const std::function<bool(const Captions&)>& ready);
  // The captions once the on-screen tablet has its place.
  Captions wait_for_tablet();
  // Clicks the on-screen tablet at template point (x, y).
  void click_tablet(Window padix, const std::string& square, int x, int y);
  // Moves the pointer over template point (x, y) of the on-screen tablet.
  void point_tablet(Window padix, const std::string& square, int x, int y);
  // Clicks the middle of a widget whose square the captions give.
  void click_square(Window padix, const std::string& square);
  // Presses the left button in the middle of such a widget, holds it for `ms` and lets go.
  void hold_square(Window padix, const std::string& square, int ms);
  // "Finalitzar Aplicació" held long enough, and the editor back.
  void finish_run_mode(Window padix, const Captions& c);
  std::string typed_after(std::size_t n) const;

  std::string dir_, captions_, out_, trace_, target_title_;
  pid_t padix_ = -1;
  bool with_template_ = false;  // the last start named a template
};

}  // namespace padix::x11test
