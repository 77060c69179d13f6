// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The on-screen tablet of the real program under openbox, as a pupil and a teacher meet it:
// no device box on a machine set to run on-screen, a tablet large enough to aim at and clear
// of the application, a stray click on the finish button that does nothing, a held press that
// ends run mode, and the size and place the window manager gave it found again at the next
// start of the same template.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "x11/app/padix_program.h"

// Xlib last: its macros clash with the test framework's names.
#include <X11/Xlib.h>

namespace padix::x11test {
namespace {

namespace fs = std::filesystem;

struct Box {
  int x, y, w, h;
  bool intersects(const Box& o) const {
    return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
  }
};

Box client_of(Window w) {
  const Geometry g = root_geometry(w);
  return {g.x, g.y, g.width, g.height};
}

// What a pager asks of the window manager: frame at (x, y), client of w × h.
void move_resize_by_window_manager(Window w, int x, int y, int width, int height) {
  Display* d = session().display();
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(d, "_NET_MOVERESIZE_WINDOW", False);
  e.xclient.format = 32;
  // North-west gravity, all four values given, from a pager.
  e.xclient.data.l[0] = 1 | (0xF << 8) | (2 << 12);
  e.xclient.data.l[1] = x;
  e.xclient.data.l[2] = y;
  e.xclient.data.l[3] = width;
  e.xclient.data.l[4] = height;
  XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
  XSync(d, False);
}

class OnScreenTabletProgram : public PadixProgram {
 protected:
  // The recording xterm in the screen's top-left corner, where the tablet would open.
  std::string corner_template() {
    const std::string path = write_template();
    // The same template with the terminal moved into the corner.
    std::string text = read_file(path);
    const auto at = text.find("+420+200");
    if (at != std::string::npos) text.replace(at, 8, "+0+0");
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // Waits for the program to end by itself (after its window was closed).
  void wait_for_end() {
    for (int i = 0; i < 200 && running(padix_); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(running(padix_));
    if (!running(padix_)) padix_ = -1;
  }
};

TEST_F(OnScreenTabletProgram, OpensLargeClearOfTheTargetFinishesOnlyWhenHeldAndComesBackWhereItWasLeft) {
  write_ini("[Padix]\r\nAvisTauleta=No\r\n");
  const std::string tpl = corner_template();
  start({tpl});
  // No box to answer: straight to the tablet.
  const Window target = wait_for_window(target_title_);
  ASSERT_NE(target, 0u) << "the start program did not open";
  Captions c = wait_for_tablet();
  EXPECT_EQ(find_window("Padix"), 0u) << "a message box stands in the pupil's way";
  EXPECT_EQ(c.at({"EstatTauleta", "label"}), "No es localitza la tauleta");
  const Window padix = wait_for_window(c.at({"Padix", "title"}));
  ASSERT_NE(padix, 0u);

  // Half the screen's height or more, clear of the terminal.
  int sx = 0, sy = 0, sw = 0, sh = 0;
  std::istringstream(c.at({"Tauvirt", "square"})) >> sx >> sy >> sw >> sh;
  EXPECT_GE(sh, 400) << "the sheet is " << sw << "x" << sh;
  EXPECT_TRUE(wait_until([&] { return !client_of(padix).intersects(client_of(target)); }))
      << "tablet at " << client_of(padix).x << "," << client_of(padix).y << ", terminal "
      << client_of(target).w << "x" << client_of(target).h;

  // A click on "Finalitzar Aplicació" is taken for a slip.
  click_square(padix, c.at({"BotoFinalitzar", "square"}));
  std::this_thread::sleep_for(std::chrono::milliseconds(1800));
  EXPECT_EQ(client_of(padix).h, root_geometry(padix).height);
  c = read_captions(captions_);
  EXPECT_TRUE(c.count({"Tauvirt", "square"})) << "a click ended run mode";

  // The teacher gives the tablet another size and place, then ends run mode and the program.
  move_resize_by_window_manager(padix, 640, 120, 420, 470);
  ASSERT_TRUE(wait_until([&] {
    const Box b = client_of(padix);
    return b.w == 420 && b.h == 470 && b.x >= 640 && b.x < 660;
  })) << client_of(padix).x << "," << client_of(padix).y << " " << client_of(padix).w << "x" << client_of(padix).h;
  const Box given = client_of(padix);
  // The button moved with the window's new size.
  const std::string old_button = c.at({"BotoFinalitzar", "square"});
  c = wait_for_captions([&](const Captions& k) {
    return k.count({"BotoFinalitzar", "square"}) && k.at({"BotoFinalitzar", "square"}) != old_button;
  });
  finish_run_mode(padix, c);
  EXPECT_FALSE(read_captions(captions_).count({"Tauvirt", "square"})) << "the held press did not end run mode";
  // Leaving run mode gives the window a new X window.
  Window editor = 0;
  ASSERT_TRUE(wait_until([&] {
    editor = find_window(c.at({"Padix", "title"}));
    return editor && client_of(editor).w > given.w;
  })) << "the editor is not back at its size";
  close_from_title_bar(editor);
  wait_for_end();

  // The same template finds it there again.
  fs::remove(captions_);
  if (Window w = find_window(target_title_)) {
    XKillClient(session().display(), w);
    XSync(session().display(), False);
    wait_until_gone(w);
  }
  start({tpl});
  const Captions again = wait_for_tablet();
  const Window back = wait_for_window(again.at({"Padix", "title"}));
  ASSERT_NE(back, 0u);
  ASSERT_TRUE(wait_until([&] {
    const Box b = client_of(back);
    return b.w == given.w && b.h == given.h && b.x == given.x && b.y == given.y;
  })) << client_of(back).x << "," << client_of(back).y << " " << client_of(back).w << "x"
      << client_of(back).h << " instead of " << given.x << "," << given.y << " " << given.w << "x" << given.h;
}

TEST_F(OnScreenTabletProgram, AMissingDancePadIsNotCalledATablet) {
  write_ini("[Padix]\r\nModel=DANCEPAD\r\nAvisTauleta=No\r\n");
  start({});
  const Captions c = wait_for_captions([](const Captions& k) { return k.count({"EstatTauleta", "label"}) > 0; });
  EXPECT_EQ(c.at({"EstatTauleta", "label"}), "No es localitza l'estora de ball");
}

}  // namespace
}  // namespace padix::x11test
