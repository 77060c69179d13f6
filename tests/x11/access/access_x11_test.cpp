// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Pupils who cannot point: switch keys step and choose a highlight over the on-screen tablet,
// and a resting pointer presses an area. The switches are keys sent through XTest, so the
// program's key grab on the X server is what takes them; the target is a recording xterm,
// which would write an escape sequence for every F9 or F10 that reached it.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <thread>

#include "x11/app/padix_program.h"

// Xlib last: its macros clash with the test framework's names.
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>

namespace padix::x11test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

class AccessProgram : public PadixProgram {
 protected:
  void SetUp() override {
    PadixProgram::SetUp();
    access_trace_ = dir_ + "/access.trace";
  }
  // A 2 x 2 sheet typing a, b, c, d, reading order a b / c d.
  std::string grid() {
    return write_template({area(0, 0, 59, 59, 1, "a"), area(60, 0, 119, 59, 1, "b"),
                           area(0, 60, 59, 119, 1, "c"), area(60, 60, 119, 119, 1, "d")});
  }
  void run(const std::string& acces, const std::string& tpl, std::vector<std::string> env = {}) {
    write_ini("[Padix]\r\nAvisTauleta=No\r\n[Acces]\r\n" + acces);
    env.push_back("PADIX_TRACE_ACCESS=" + access_trace_);
    start({tpl}, {}, env);
    ASSERT_NE(wait_for_window(target_title_), 0u) << "the start program did not open";
    ASSERT_TRUE(wait_until([&] { return fs::exists(out_); }));
    const Captions c = wait_for_tablet();
    padix_window_ = wait_for_window(c.at({"Padix", "title"}));
    ASSERT_NE(padix_window_, 0u);
    // The window manager may still move the tablet clear of the terminal: aim once its place
    // and its sheet have stayed the same for a while.
    // Entering run mode may give the window a new X window: found again by its title each time.
    const std::string title = c.at({"Padix", "title"});
    auto place = [&] {
      if (const Window w = find_window(title)) padix_window_ = w;
      const Geometry g = root_geometry(padix_window_);
      const Captions now = read_captions(captions_);
      const auto it = now.find({"Tauvirt", "square"});
      return std::to_string(g.x) + "," + std::to_string(g.y) + "," + std::to_string(g.width) + "," +
             std::to_string(g.height) + " " + (it == now.end() ? "" : it->second);
    };
    std::string last = place();
    for (int still = 0, i = 0; still < 5 && i < 200; ++i) {
      std::this_thread::sleep_for(100ms);
      const std::string p = place();
      still = p == last ? still + 1 : 0;
      last = p;
    }
    square_ = read_captions(captions_).at({"Tauvirt", "square"});
  }
  std::vector<std::string> trace() const { return lines_of(read_file(access_trace_)); }
  std::size_t count(const std::string& prefix) const {
    const auto t = trace();
    return static_cast<std::size_t>(
        std::count_if(t.begin(), t.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
  }
  // One switch press, waited for until the program has taken it. Presses come no quicker than
  // a hand gives them: closer than the debounce time (100 ms) they would be chatter.
  void switch_key(unsigned long keysym) {
    std::this_thread::sleep_for(150ms);
    const std::size_t before = count("switch ");
    press_key(keysym);
    ASSERT_TRUE(wait_until([&] { return count("switch ") > before; })) << "the switch press never arrived";
  }
  void switches(const std::string& script) {
    for (char c : script) switch_key(c == '1' ? XK_F9 : XK_F10);
  }
  void wait_grabbed() {
    ASSERT_TRUE(wait_until([&] { return count("switch keys taken") > 0 || count("switch keys not") > 0; }));
    ASSERT_EQ(count("switch keys not"), 0u) << "the switch keys could not be grabbed";
  }

  std::string access_trace_, square_;
  Window padix_window_ = 0;
};

// Whether another client holds a grab of the key: the test's own grab is refused then.
bool grabbed_elsewhere(unsigned long keysym) {
  Display* d = session().display();
  static bool refused = false;
  refused = false;
  XSync(d, False);
  auto* previous = XSetErrorHandler([](Display*, XErrorEvent* e) {
    if (e->error_code == BadAccess) refused = true;
    return 0;
  });
  const KeyCode code = XKeysymToKeycode(d, keysym);
  XGrabKey(d, code, 0, DefaultRootWindow(d), False, GrabModeAsync, GrabModeAsync);
  XSync(d, False);
  XUngrabKey(d, code, 0, DefaultRootWindow(d));
  XSync(d, False);
  XSetErrorHandler(previous);
  return refused;
}

constexpr const char* kTwoSwitches = "Metode=Escombrat\r\nPolsadors=2\r\nPolsador1=F9\r\nPolsador2=F10\r\n";

TEST_F(AccessProgram, TwoSwitchesTypeExactlyTheChosenAreasInEveryGrouping) {
  struct Case {
    const char* grouping;
    const char* script;  // '1' steps, '2' chooses
    const char* typed;
  };
  const Case cases[] = {
      // a, then two steps on to c.
      {"Lineal", "2" "112", "ac"},
      // Row 2, step to d; row 1, b.
      {"Files", "1212" "212", "db"},
      // The vertical line stops at its first place (x 3), the horizontal one too: a; then ten
      // steps each way (x 63, y 63): d.
      {"Punt", "22" "11111111112" "11111111112", "ad"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grouping);
    run(std::string(kTwoSwitches) + "Agrupacio=" + c.grouping + "\r\n", grid());
    wait_grabbed();
    switches(c.script);
    const std::string want = c.typed;
    EXPECT_EQ(typed_after(want.size()), want);
    // No escape sequence of F9 or F10 came after the letters.
    EXPECT_EQ(read_file(out_), want) << "a switch key reached the target";
    EXPECT_TRUE(keys_down().empty());
    finish_run_mode(padix_window_, read_captions(captions_));
    stop(padix_);
    padix_ = -1;
    TearDown();
    SetUp();
  }
}

TEST_F(AccessProgram, TheSwitchKeysAreGivenBackOnEveryWayOut) {
  run(kTwoSwitches, grid());
  wait_grabbed();
  EXPECT_TRUE(grabbed_elsewhere(XK_F9));
  EXPECT_TRUE(grabbed_elsewhere(XK_F10));
  finish_run_mode(padix_window_, read_captions(captions_));
  EXPECT_TRUE(wait_until([] { return !grabbed_elsewhere(XK_F9) && !grabbed_elsewhere(XK_F10); }))
      << "leaving run mode kept the keys";
  stop(padix_);
  padix_ = -1;
  TearDown();
  SetUp();
  // Killed outright: the X server drops the grabs with the program's connection.
  run(kTwoSwitches, grid());
  wait_grabbed();
  ASSERT_TRUE(grabbed_elsewhere(XK_F9));
  kill(padix_, SIGKILL);
  wait_exit(padix_);
  padix_ = -1;
  EXPECT_TRUE(wait_until([] { return !grabbed_elsewhere(XK_F9); })) << "a killed program kept its grab";
}

TEST_F(AccessProgram, OneSwitchChoosesWhatIsHighlightedAndPausesAfterItsRounds) {
  run("Metode=Escombrat\r\nPolsadors=1\r\nPolsador1=F9\r\nPas=300\r\nVoltes=2\r\n", grid());
  wait_grabbed();
  // The highlight walks a, b, c, d by itself; the press comes once c is lit.
  ASSERT_TRUE(wait_until([&] { return count("area 3 c") > 0; }));
  switch_key(XK_F9);
  const std::string typed = typed_after(1);
  // What was lit just before the press is what was typed.
  const auto t = trace();
  const auto press = std::find(t.begin(), t.end(), "switch 1");
  ASSERT_NE(press, t.end());
  std::string lit;
  for (auto it = t.begin(); it != press; ++it)
    if (it->rfind("area ", 0) == 0) lit = *it;
  EXPECT_EQ(lit.substr(lit.size() - 1), typed);
  // The order the highlight took, from the (last) start up to the press: a b c d a b ...
  std::vector<std::string> order;
  auto from = std::find(std::make_reverse_iterator(press), t.rend(), "stop").base();
  for (auto it = from; it != press; ++it)
    if (it->rfind("area ", 0) == 0) order.push_back(it->substr(it->size() - 1));
  for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], std::string(1, "abcd"[i % 4])) << i << read_file(access_trace_);

  // After the choice it starts again from the top, and after two rounds without one it waits.
  ASSERT_TRUE(wait_until([&] { return count("paused") > 0; }, 20s));
  const auto after = trace();
  const auto chosen = std::find(after.begin(), after.end(), "switch 1");
  ASSERT_NE(chosen, after.end());
  std::string rounds;
  for (auto it = chosen; it != after.end() && *it != "paused"; ++it)
    if (it->rfind("area ", 0) == 0) rounds += it->substr(it->size() - 1);
  EXPECT_EQ(rounds, "abcdabcd");
  // Paused, the next press only wakes it.
  switch_key(XK_F9);
  ASSERT_TRUE(wait_until([&] { return trace().back() == "area 1 a" || count("area 2 b") > 2; }));
  EXPECT_EQ(read_file(out_), typed);
}

TEST_F(AccessProgram, AHeldSwitchDoesNotRepeatAndChatterIsOneStep) {
  run(std::string(kTwoSwitches) + "Rebuig=200\r\n", grid());
  wait_grabbed();
  Display* d = session().display();
  const KeyCode f9 = XKeysymToKeycode(d, XK_F9);
  // Held for a second and a half: the server's key repeat would give many presses.
  XTestFakeKeyEvent(d, f9, True, CurrentTime);
  XSync(d, False);
  std::this_thread::sleep_for(1500ms);
  XTestFakeKeyEvent(d, f9, False, CurrentTime);
  XSync(d, False);
  // A bouncing contact: three closings within 30 ms.
  std::this_thread::sleep_for(400ms);
  for (int i = 0; i < 3; ++i) {
    XTestFakeKeyEvent(d, f9, True, CurrentTime);
    XTestFakeKeyEvent(d, f9, False, CurrentTime);
    XSync(d, False);
    std::this_thread::sleep_for(10ms);
  }
  ASSERT_TRUE(wait_until([&] { return count("switch 1") >= 2; }));
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(count("switch 1"), 2u) << read_file(access_trace_);
  switch_key(XK_F10);
  EXPECT_EQ(typed_after(1), "c") << "two steps from a";
  EXPECT_EQ(read_file(out_), "c");
}

TEST_F(AccessProgram, SpokenCuesGoThroughTheSpeechEngine) {
  const std::string capture = dir_ + "/speech.raw";
  run(std::string(kTwoSwitches) + "Agrupacio=Files\r\nVeu=Si\r\n",
      write_template({area(0, 0, 59, 59, 1, "{|Sona x}hola{ENTER}"), area(60, 0, 119, 59, 1, "adeu")}),
      {"PADIX_SPEECH_CAPTURE=" + capture});
  wait_grabbed();
  ASSERT_TRUE(wait_until([&] { return count("say Fila 1") > 0; }));
  ASSERT_TRUE(wait_until([&] { return fs::exists(capture) && fs::file_size(capture) > 2000; }))
      << "the row's number was not spoken";
  const auto spoken_row = fs::file_size(capture);
  switch_key(XK_F10);  // into the row: its first area's label
  ASSERT_TRUE(wait_until([&] { return count("say hola") > 0; }));
  EXPECT_TRUE(wait_until([&] { return fs::file_size(capture) > spoken_row + 2000; })) << "the label was not spoken";
}

// Labels that take seconds to say, against a step of a fifth of a second.
constexpr const char* kLongA = "bon dia a tothom i benvinguts a la classe del matí";
constexpr const char* kLongB = "avui dibuixarem un arbre molt gran amb fulles verdes";

TEST_F(AccessProgram, AutomaticScanWaitsUntilTheCueHasBeenSpoken) {
  const std::string capture = dir_ + "/speech.raw";
  run("Metode=Escombrat\r\nPolsadors=1\r\nPolsador1=F9\r\nPas=200\r\nVoltes=1\r\nVeu=Si\r\n",
      write_template({area(0, 0, 59, 119, 1, kLongA), area(60, 0, 119, 119, 1, kLongB)}),
      {"PADIX_SPEECH_CAPTURE=" + capture});
  ASSERT_TRUE(wait_until([&] { return count("area 2") > 0; })) << read_file(access_trace_);
  // The first label was said, the step was held back while the engine spoke it, and only then
  // did the highlight move on.
  const auto t = trace();
  auto at = [&](const std::string& prefix) {
    return std::find_if(t.begin(), t.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  };
  const auto said = at(std::string("say ") + kLongA), waited = at("speech wait"), moved = at("area 2");
  ASSERT_NE(said, t.end()) << read_file(access_trace_);
  ASSERT_NE(waited, t.end()) << "the highlight moved on while the label was still being spoken\n"
                             << read_file(access_trace_);
  EXPECT_LT(said, waited);
  EXPECT_LT(waited, moved);
  EXPECT_TRUE(fs::exists(capture) && fs::file_size(capture) > 20000) << "the label was not spoken";
}

TEST_F(AccessProgram, AMoveWhileSpeakingMovesAtOnceAndCutsTheCue) {
  const std::string capture = dir_ + "/speech.raw";
  run(std::string(kTwoSwitches) + "Veu=Si\r\n",
      write_template({area(0, 0, 59, 119, 1, kLongA), area(60, 0, 119, 119, 1, kLongB)}),
      {"PADIX_SPEECH_CAPTURE=" + capture});
  wait_grabbed();
  ASSERT_TRUE(wait_until([&] { return count(std::string("say ") + kLongA) > 0; }));
  switch_key(XK_F9);
  ASSERT_TRUE(wait_until([&] { return count("area 2") > 0; })) << read_file(access_trace_);
  EXPECT_EQ(count("speech cut"), 1u) << "the first label was not being spoken, or was not cut\n"
                                     << read_file(access_trace_);
  switch_key(XK_F10);
  EXPECT_EQ(typed_after(std::string(kLongB).size()), kLongB);
}

TEST_F(AccessProgram, DwellPressesARestingPointerOnceAndNothingWhileGlidingOrOnTheFinishButton) {
  // Two seconds: a loaded machine may stall the test's glide for a while, and a stall longer
  // than the rest time would be a rest.
  run("Metode=Permanencia\r\nPermanencia=2000\r\n", grid());
  // Resting on a for well over twice the dwell time, as a head pointer rests (never quite
  // still): one a.
  const Geometry g = root_geometry(padix_window_);
  int sx = 0, sy = 0, sw = 0, sh = 0;
  std::istringstream(square_) >> sx >> sy >> sw >> sh;
  const int ax = g.x + sx + sw * 30 / 120, ay = g.y + sy + sh * 30 / 120;
  for (int i = 0; i < 55; ++i) {
    move_pointer(ax + i % 2, ay);
    std::this_thread::sleep_for(80ms);
  }
  EXPECT_EQ(typed_after(1), "a") << read_file(access_trace_);
  EXPECT_EQ(read_file(out_), "a");

  // Gliding from b down across d and over to c, a few units every 40 ms: nothing.
  for (int i = 0; i <= 60; ++i) {
    const int x = i <= 30 ? 90 : 90 - (i - 30) * 2;
    const int y = i <= 30 ? 10 + i * 3 : 100;
    point_tablet(padix_window_, square_, x, y);
    std::this_thread::sleep_for(40ms);
  }
  // A tremor of a pixel or two on c: it still presses c.
  const int cx = g.x + sx + sw * 20 / 120, cy = g.y + sy + sh * 90 / 120;
  for (int i = 0; i < 75; ++i) {
    move_pointer(cx + (i % 3) - 1, cy + (i % 2));
    std::this_thread::sleep_for(40ms);
  }
  EXPECT_EQ(typed_after(2), "ac") << "the glide pressed something or the tremor restarted the count\n"
                                  << read_file(access_trace_);

  // Resting on "Finalitzar Aplicació" never ends run mode.
  const Captions c = read_captions(captions_);
  int bx = 0, by = 0, bw = 0, bh = 0;
  std::istringstream(c.at({"BotoFinalitzar", "square"})) >> bx >> by >> bw >> bh;
  move_pointer(g.x + bx + bw / 2, g.y + by + bh / 2);
  std::this_thread::sleep_for(2500ms);
  EXPECT_TRUE(read_captions(captions_).count({"Tauvirt", "square"})) << "dwell ended run mode";
  EXPECT_EQ(read_file(out_), "ac");
}

}  // namespace
}  // namespace padix::x11test
