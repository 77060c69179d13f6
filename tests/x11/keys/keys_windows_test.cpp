// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The X11 key sender and window backend against a real xterm on a private X server.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "common/text.h"
#include "platform/x11/x11_keys_windows.h"
#include "x11/support/x11_harness.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace padix {
namespace {

using platform::Key;
using platform::KeyStroke;
using platform::WindowId;
using platform::x11::X11KeysAndWindows;
namespace xt = x11test;

// Every Catalan and Spanish character an area text uses, then printable ASCII.
const std::string kCatalan = "àèéíïòóúüçÀÈÉÍÏÒÓÚÜÇñÑl·l¿¡ªº€«»";
std::string printable_ascii() {
  std::string s;
  for (char c = 0x20; c < 0x7f; ++c) s += c;
  return s;
}

std::vector<KeyStroke> chars(const std::string& utf8) {
  std::vector<KeyStroke> out;
  for (char32_t c : utf8_decode(utf8)) out.push_back(KeyStroke::character(c));
  return out;
}

std::vector<KeyStroke> with(Key modifier, const std::vector<KeyStroke>& inner) {
  std::vector<KeyStroke> out{KeyStroke::down(modifier)};
  out.reserve(inner.size() + 2);
  for (const KeyStroke& s : inner) out.push_back(s);
  out.push_back(KeyStroke::up(modifier));
  return out;
}

std::vector<KeyStroke> tap(Key k, int times = 1) {
  std::vector<KeyStroke> out;
  for (int i = 0; i < times; ++i) {
    out.push_back(KeyStroke::down(k));
    out.push_back(KeyStroke::up(k));
  }
  return out;
}

class KeysTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override { xt::session(GetParam()); }
  bool with_wm() const { return GetParam(); }
};

TEST_P(KeysTest, EveryCatalanCharacterAndAsciiArrivesExactlyTwice) {
  xt::RecordingTerminal term("Padix recorder");
  X11KeysAndWindows keys;
  ASSERT_TRUE(keys.activate_by_title(term.title()));
  // Activation only asks; the keys go once the focus is there.
  ASSERT_TRUE(xt::wait_until([&] { return keys.has_focus(static_cast<WindowId>(term.window())); }));
  const std::string text = kCatalan + printable_ascii();
  // Twice: the second run types with the spare keycodes the first one bound.
  ASSERT_TRUE(keys.send_keys(chars(text)));
  ASSERT_TRUE(keys.send_keys(chars(text)));
  EXPECT_EQ(term.wait_for_size(2 * text.size()), text + text);
  EXPECT_GT(keys.spare_bindings(), 0u);
  EXPECT_EQ(xt::keys_down_names(), std::vector<std::string>{});
}

TEST_P(KeysTest, TheWholeSetIsBoundInOneKeymapChangeAndKeptBetweenRuns) {
  xt::RecordingTerminal term("Padix recorder");
  X11KeysAndWindows keys;
  ASSERT_TRUE(keys.activate_by_title(term.title()));
  // Activation only asks; the keys go once the focus is there.
  ASSERT_TRUE(xt::wait_until([&] { return keys.has_focus(static_cast<WindowId>(term.window())); }));
  const std::string text = kCatalan + printable_ascii();
  ASSERT_TRUE(keys.send_keys(chars(text)));
  // Upper and lower case share a keycode, so the set fits the spare keycodes Xvfb has.
  EXPECT_EQ(keys.keymap_changes(), 1u);
  EXPECT_LE(keys.spare_bindings(), 19u);
  ASSERT_TRUE(keys.send_keys(chars(text)));
  ASSERT_TRUE(keys.send_keys(chars(text)));
  EXPECT_EQ(keys.keymap_changes(), 1u);
  EXPECT_EQ(term.wait_for_size(3 * text.size()), text + text + text);
  EXPECT_EQ(xt::keys_down_names(), std::vector<std::string>{});
}

// More different characters than spare keycodes: a keycode typed a moment ago is bound anew
// only after the program's pause (the window's wait in Padix), and nothing is lost.
TEST_P(KeysTest, ARunNeedingMoreKeysThanTheSparesPausesThroughTheProgramsWait) {
  xt::RecordingTerminal term("Padix recorder");
  X11KeysAndWindows keys;
  std::vector<int> pauses;
  keys.set_pause([&pauses](int ms) {
    pauses.push_back(ms);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  });
  ASSERT_TRUE(keys.activate_by_title(term.title()));
  ASSERT_TRUE(xt::wait_until([&] { return keys.has_focus(static_cast<WindowId>(term.window())); }));
  std::u32string greek;
  for (char32_t c = 0x3b1; c <= 0x3c9; ++c) greek += c;  // 25 letters, each a key of its own
  const std::string text = utf8_encode(greek);
  ASSERT_TRUE(keys.send_keys(chars(text)));
  EXPECT_EQ(term.wait_for_size(text.size()), text);
  ASSERT_FALSE(pauses.empty()) << "the spares were reused without waiting";
  for (int ms : pauses) {
    EXPECT_GT(ms, 0);
    EXPECT_LE(ms, 300);
  }
}

TEST_P(KeysTest, ControlShiftTabAndCursorKeysArriveAsTheirBytes) {
  xt::RecordingTerminal term("Padix recorder");
  X11KeysAndWindows keys;
  ASSERT_TRUE(keys.activate_by_title(term.title()));
  // Activation only asks; the keys go once the focus is there.
  ASSERT_TRUE(xt::wait_until([&] { return keys.has_focus(static_cast<WindowId>(term.window())); }));
  std::vector<KeyStroke> run = with(Key::Control, chars("a"));  // ^a
  for (auto s : with(Key::Shift, tap(Key::Tab))) run.push_back(s);  // +{TAB}
  for (auto s : tap(Key::Left, 3)) run.push_back(s);                 // {LEFT 3}
  for (auto s : with(Key::Control, chars("A"))) run.push_back(s);    // ^A is Control+A too
  for (auto s : tap(Key::Enter)) run.push_back(s);
  ASSERT_TRUE(keys.send_keys(run));
  const std::string expected = "\x01\x1b[Z\x1b[D\x1b[D\x1b[D\x01\r";
  EXPECT_EQ(term.wait_for_size(expected.size()), expected);
}

TEST_P(KeysTest, ModifiersAreReleasedAfterARunAndAfterAFailure) {
  xt::RecordingTerminal term("Padix recorder");
  X11KeysAndWindows keys;
  ASSERT_TRUE(keys.activate_by_title(term.title()));
  // Activation only asks; the keys go once the focus is there.
  ASSERT_TRUE(xt::wait_until([&] { return keys.has_focus(static_cast<WindowId>(term.window())); }));
  // A run that leaves its modifiers down.
  ASSERT_TRUE(keys.send_keys({KeyStroke::down(Key::Control), KeyStroke::down(Key::Shift),
                              KeyStroke::down(Key::Alt)}));
  EXPECT_EQ(xt::keys_down_names(), std::vector<std::string>{});
  // A run that fails halfway (a control character no key types).
  EXPECT_FALSE(keys.send_keys({KeyStroke::down(Key::Shift), KeyStroke::character(U'x'),
                               KeyStroke::character(0x02), KeyStroke::character(U'y')}));
  EXPECT_EQ(xt::keys_down_names(), std::vector<std::string>{});
  // What came before the failure was typed; what came after was not.
  ASSERT_TRUE(keys.send_keys(chars("z")));
  EXPECT_EQ(term.wait_for_size(2), "Xz");
}

// Shift held on a keyboard beside the tablet, or latched and locked by sticky keys: an area
// types exactly its text, and what the user holds is as it was afterwards.
TEST_P(KeysTest, ModifiersTheUserHoldsDoNotChangeWhatARunTypes) {
  xt::RecordingTerminal term("Padix recorder");
  X11KeysAndWindows keys;
  ASSERT_TRUE(keys.activate_by_title(term.title()));
  // Activation only asks; the keys go once the focus is there.
  ASSERT_TRUE(xt::wait_until([&] { return keys.has_focus(static_cast<WindowId>(term.window())); }));
  Display* d = xt::session().display();
  const KeyCode shift = XKeysymToKeycode(d, XK_Shift_L);
  XTestFakeKeyEvent(d, shift, True, CurrentTime);
  XSync(d, False);
  ASSERT_TRUE(keys.send_keys(chars("hola Ñ")));
  EXPECT_EQ(xt::keys_down_names(), std::vector<std::string>{"Shift_L"}) << "the user's Shift is not back";
  XTestFakeKeyEvent(d, shift, False, CurrentTime);
  XSync(d, False);

  XkbLatchModifiers(d, XkbUseCoreKbd, ShiftMask, ShiftMask);
  XSync(d, False);
  ASSERT_TRUE(keys.send_keys(chars("ab")));
  XkbStateRec st{};
  XkbGetState(d, XkbUseCoreKbd, &st);
  EXPECT_EQ(st.latched_mods & ShiftMask, ShiftMask) << "the sticky Shift was used up";
  XkbLatchModifiers(d, XkbUseCoreKbd, ShiftMask, 0);

  XkbLockModifiers(d, XkbUseCoreKbd, ShiftMask, ShiftMask);
  XSync(d, False);
  ASSERT_TRUE(keys.send_keys(chars("cd")));
  XkbGetState(d, XkbUseCoreKbd, &st);
  EXPECT_EQ(st.locked_mods & ShiftMask, ShiftMask);
  XkbLockModifiers(d, XkbUseCoreKbd, ShiftMask, 0);
  XSync(d, False);
  EXPECT_EQ(term.wait_for_size(11), "hola Ñabcd");
}

TEST_P(KeysTest, ActivationByTitleMovesTheKeysBetweenWindows) {
  xt::RecordingTerminal a("Padix A", 40, 40);
  xt::RecordingTerminal b("Padix B", 600, 300);
  X11KeysAndWindows keys;
  const auto wa = static_cast<WindowId>(a.window());
  const auto wb = static_cast<WindowId>(b.window());
  // Activation only asks; the focus is there once has_focus says so.
  ASSERT_TRUE(keys.activate_by_title("Padix A"));
  ASSERT_TRUE(xt::wait_until([&] { return keys.has_focus(wa); }));
  EXPECT_EQ(keys.foreground_window(), wa);
  EXPECT_FALSE(keys.has_focus(wb));
  ASSERT_TRUE(keys.send_keys(chars("ñ1")));
  ASSERT_TRUE(keys.activate_by_title("Padix B"));
  ASSERT_TRUE(xt::wait_until([&] { return keys.has_focus(wb); }));
  EXPECT_EQ(keys.foreground_window(), wb);
  ASSERT_TRUE(keys.send_keys(chars("Ñ2")));
  ASSERT_TRUE(keys.request_activation(wa));
  ASSERT_TRUE(xt::wait_until([&] { return keys.has_focus(wa); }));
  ASSERT_TRUE(keys.send_keys(chars("€3")));
  EXPECT_EQ(a.wait_for_size(7), "ñ1€3");
  EXPECT_EQ(b.wait_for_size(3), "Ñ2");
  EXPECT_FALSE(keys.activate_by_title("No such window"));
  EXPECT_FALSE(keys.activate_by_title(""));
}

TEST_P(KeysTest, WindowsAreListedTopFirstWithTitlesAndVanishQuietly) {
  xt::RecordingTerminal a("Padix lower", 40, 40);
  xt::RecordingTerminal b("Padix upper · ñ", 300, 200);
  X11KeysAndWindows keys;
  ASSERT_TRUE(keys.activate_by_title("Padix lower"));
  ASSERT_TRUE(xt::wait_until([&] { return keys.has_focus(static_cast<WindowId>(a.window())); }));
  ASSERT_TRUE(keys.activate_by_title("Padix upper · ñ"));
  ASSERT_TRUE(xt::wait_until([&] { return keys.has_focus(static_cast<WindowId>(b.window())); }));
  const auto list = keys.top_level_windows();
  auto pos = [&](WindowId id) {
    return std::find_if(list.begin(), list.end(), [&](auto& w) { return w.id == id; }) - list.begin();
  };
  const auto ia = pos(static_cast<WindowId>(a.window())), ib = pos(static_cast<WindowId>(b.window()));
  ASSERT_LT(ib, static_cast<long>(list.size()));
  ASSERT_LT(ia, static_cast<long>(list.size()));
  EXPECT_LT(ib, ia);  // the one activated last is on top
  EXPECT_EQ(list[static_cast<std::size_t>(ib)].title, "Padix upper · ñ");
  EXPECT_TRUE(list[static_cast<std::size_t>(ib)].visible);
  EXPECT_FALSE(list[static_cast<std::size_t>(ib)].has_parent);
  EXPECT_EQ(keys.window_title(static_cast<WindowId>(a.window())), "Padix lower");

  const auto gone = static_cast<WindowId>(b.window());
  b.close();
  EXPECT_EQ(keys.window_title(gone), "");
  EXPECT_FALSE(keys.outer_rect(gone).has_value());
  EXPECT_FALSE(keys.restore_window(gone));
  EXPECT_FALSE(keys.focus_window(gone));
  EXPECT_EQ(keys.window_title(platform::kNoWindow), "");
  EXPECT_EQ(keys.window_title(platform::kNotFound), "");
}

TEST_P(KeysTest, OuterRectHoldsTheClientAreaAndTheFrame) {
  xt::RecordingTerminal a("Padix frame", 100, 50);
  X11KeysAndWindows keys;
  const auto r = keys.outer_rect(static_cast<WindowId>(a.window()));
  ASSERT_TRUE(r.has_value());
  const auto g = xt::root_geometry(a.window());
  EXPECT_LE(r->left, g.x);
  EXPECT_LE(r->top, g.y);
  EXPECT_GE(r->right, g.x + g.width);
  EXPECT_GE(r->bottom, g.y + g.height);
  if (with_wm()) {
    // The window manager put the frame where the terminal asked to be.
    EXPECT_EQ(r->left, 100);
    EXPECT_EQ(r->top, 50);
    EXPECT_LT(r->top, g.y);  // the title bar
  } else {
    EXPECT_GE(r->left, g.x - 2);  // only the border
  }
}

// One suite per desktop, so the window manager is switched once per program.
INSTANTIATE_TEST_SUITE_P(Openbox, KeysTest, ::testing::Values(true));
INSTANTIATE_TEST_SUITE_P(NoWindowManager, KeysTest, ::testing::Values(false));

}  // namespace
}  // namespace padix

namespace padix {
namespace {

TEST(KeysWindowsMinimised, RestoreUnminimisesAndActivationFindsAMinimisedWindow) {
  auto& x = xt::session(true);
  xt::RecordingTerminal term("Padix minimised");
  X11KeysAndWindows keys;
  const auto id = static_cast<WindowId>(term.window());
  auto minimise = [&] {
    XIconifyWindow(x.display(), term.window(), DefaultScreen(x.display()));
    XSync(x.display(), False);
    return xt::wait_until([&] { return !xt::is_viewable(term.window()); });
  };
  ASSERT_TRUE(minimise());
  // Still listed as visible, as a minimised window is.
  const auto list = keys.top_level_windows();
  const auto it = std::find_if(list.begin(), list.end(), [&](auto& w) { return w.id == id; });
  ASSERT_NE(it, list.end());
  EXPECT_TRUE(it->visible);

  // Both only ask the window manager; what they asked for follows.
  ASSERT_TRUE(keys.restore_window(id));
  EXPECT_TRUE(xt::wait_until([&] { return xt::is_viewable(term.window()) && keys.has_focus(id); }));
  EXPECT_EQ(keys.foreground_window(), id);

  ASSERT_TRUE(minimise());
  ASSERT_TRUE(keys.activate_by_title("Padix minimised"));
  EXPECT_TRUE(xt::wait_until([&] { return xt::is_viewable(term.window()) && keys.has_focus(id); }));
  ASSERT_TRUE(keys.send_keys(chars("ok")));
  EXPECT_EQ(term.wait_for_size(2), "ok");
}

}  // namespace
}  // namespace padix
