// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Area texts run through the action engine with the real X11 key sender and windows; every
// other service is a fake.
#include <gtest/gtest.h>

#include "actions/execute_text.h"
#include "actions/target_window.h"
#include "platform/fake/fake_platform.h"
#include "platform/x11/x11_keys_windows.h"
#include "x11/support/x11_harness.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace padix {
namespace {

namespace xt = x11test;
using platform::WindowId;

class ExecuteTextX11 : public ::testing::Test {
 protected:
  xt::XSession& x = xt::session(true);  // before the backend connects
  platform::fake::FakePlatform fp;
  platform::x11::X11KeysAndWindows keys;
  platform::Platform services{keys,        fp.pointer,  fp.clipboard, fp.pictures, fp.processes,
                              fp.sound,    fp.speech,   fp.joystick,  fp.serial,   fp.capture,
                              fp.profiles, fp.registry, fp.dialogs,   fp.clock,    fp.beep, fp.paths};
  TemplateModel model{fp.beep};
  Engine e{services, model};
};

TEST_F(ExecuteTextX11, KeysFallBackToTheOlderLaunchedWindowWhenTheNewestCloses) {
  xt::RecordingTerminal a("Padix launched A", 40, 40);
  xt::RecordingTerminal b("Padix launched B", 600, 300);
  // As the launcher leaves them: A launched first, then B.
  registra_finestra_llancada(e, static_cast<WindowId>(a.window()));
  registra_finestra_llancada(e, static_cast<WindowId>(b.window()));

  executa_text(e, "Hola Ñ{ENTER}");
  EXPECT_EQ(b.wait_for_size(8), "Hola Ñ\r");

  b.close();
  executa_text(e, "adéu{TAB}");
  EXPECT_EQ(a.wait_for_size(6), "adéu\t");
  EXPECT_EQ(e.state.finestra_destinacio, static_cast<WindowId>(a.window()));
  EXPECT_EQ(e.state.finestres_llancades, "");

  a.close();
  executa_text(e, "res");
  EXPECT_TRUE(fp.dialogs.boxes.empty());
}

TEST_F(ExecuteTextX11, BeforeAnythingIsLaunchedEveryKeyRunIsDropped) {
  xt::RecordingTerminal term("Padix not launched");
  ASSERT_TRUE(keys.activate_by_title(term.title()));
  // Activation only asks; the keys go once the focus is there.
  ASSERT_TRUE(xt::wait_until([&] { return keys.has_focus(static_cast<WindowId>(term.window())); }));
  // The terminal has the focus, but it was never launched: nothing may reach it.
  executa_text(e, "abc{|M+ x}def");
  ASSERT_TRUE(keys.send_keys({platform::KeyStroke::character(U'.')}));
  EXPECT_EQ(term.wait_for_size(1), ".");
  EXPECT_EQ(e.state.memoria, "");  // the text stopped at its first key run
  EXPECT_TRUE(fp.dialogs.boxes.empty());
}

TEST_F(ExecuteTextX11, AnUnknownKeyNameShowsTheCodeBoxOnceAndTheTextGoesOn) {
  xt::RecordingTerminal term("Padix target");
  registra_finestra_llancada(e, static_cast<WindowId>(term.window()));
  executa_text(e, "^{FI}{|M+ 7}ok^a");
  EXPECT_EQ(term.wait_for_size(3), "ok\x01");
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].title, "Padix");
  EXPECT_EQ(e.state.memoria, "7");
  EXPECT_EQ(xt::keys_down_names(), std::vector<std::string>{});
}

// _NET_WM_STATE of a window holds this state.
bool has_state(Window w, const char* state) {
  Display* d = xt::session().display();
  Atom type = 0;
  int format = 0;
  unsigned long n = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_STATE", False), 0, 32, False, XA_ATOM, &type,
                         &format, &n, &after, &data) != Success || !data)
    return false;
  const Atom want = XInternAtom(d, state, False);
  bool found = false;
  for (unsigned long i = 0; i < n; ++i) found = found || reinterpret_cast<Atom*>(data)[i] == want;
  XFree(data);
  return found;
}

bool iconic(Window w) {
  Display* d = xt::session().display();
  const Atom wm_state = XInternAtom(d, "WM_STATE", False);
  Atom type = 0;
  int format = 0;
  unsigned long n = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(d, w, wm_state, 0, 2, False, wm_state, &type, &format, &n, &after, &data) != Success ||
      !data)
    return false;
  const bool out = n > 0 && reinterpret_cast<long*>(data)[0] == IconicState;
  XFree(data);
  return out;
}

// Texts copied from Windows restore, maximise, minimise and close their target through its
// window menu; the window manager's own menu must not open and swallow the keys after them.
TEST_F(ExecuteTextX11, WindowMenuGesturesActOnTheTargetAndNoKeyIsLost) {
  ASSERT_TRUE(x.window_manager_running());
  xt::RecordingTerminal term("Padix window menu");
  const Window w = term.window();
  registra_finestra_llancada(e, static_cast<WindowId>(w));

  executa_text(e, "ab% xcd");
  EXPECT_EQ(term.wait_for_size(4), "abcd");
  EXPECT_TRUE(xt::wait_until([&] { return has_state(w, "_NET_WM_STATE_MAXIMIZED_VERT"); }));
  EXPECT_TRUE(has_state(w, "_NET_WM_STATE_MAXIMIZED_HORZ"));

  executa_text(e, "% N");
  EXPECT_TRUE(xt::wait_until([&] { return iconic(w); })) << "not minimised";
  // The next run activates it again; "% r" leaves it neither minimised nor maximised.
  executa_text(e, "% ref");
  EXPECT_EQ(term.wait_for_size(6), "abcdef");
  EXPECT_TRUE(xt::wait_until([&] { return !has_state(w, "_NET_WM_STATE_MAXIMIZED_VERT") && !iconic(w); }));
  EXPECT_EQ(xt::keys_down_names(), std::vector<std::string>{});

  // Closing the terminal cuts off its reader, which may not have taken a key typed just before:
  // the last key arrives first, then the close.
  executa_text(e, "g");
  EXPECT_EQ(term.wait_for_size(7), "abcdefg");
  executa_text(e, "% c");
  EXPECT_TRUE(xt::wait_until_gone(w)) << "not closed";
  EXPECT_TRUE(fp.dialogs.boxes.empty());
}

}  // namespace
}  // namespace padix
