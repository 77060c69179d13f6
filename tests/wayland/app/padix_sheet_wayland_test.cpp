// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The real program on a headless sway: it runs as a native Wayland client, launches foot as its
// start program, and a click on its on-screen sheet types into foot, which keeps the focus.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <signal.h>
#include <sys/wait.h>

#include "files/template_file.h"
#include "model/template.h"
#include "wayland/support/sway_session.h"

namespace padix {
namespace {

namespace fs = std::filesystem;
namespace wt = waylandtest;

// The program's windows carry its desktop file's name as their app_id.
constexpr const char* kAppId = "org.padix.Padix";

using Captions = std::map<std::pair<std::string, std::string>, std::string>;

Captions read_captions(const std::string& path) {
  Captions out;
  std::istringstream in(wt::read_file(path));
  for (std::string line; std::getline(in, line);) {
    const auto a = line.find('\t');
    const auto b = line.find('\t', a + 1);
    if (a == std::string::npos || b == std::string::npos) continue;
    out[{line.substr(0, a), line.substr(a + 1, b - a - 1)}] = line.substr(b + 1);
  }
  return out;
}

// The distinct colours grim sees in a window's content; empty when no screenshot could be had.
std::set<std::uint32_t> colours_on_screen(const wt::SwaySession::Place& win, const std::string& file) {
  wt::SwaySession& s = wt::shared_sway();
  const std::string box = std::to_string(win.x) + "," + std::to_string(win.y) + " " + std::to_string(win.width) +
                          "x" + std::to_string(win.height);
  const pid_t grim = s.spawn({"grim", "-t", "ppm", "-g", box, file});
  if (grim <= 0) return {};
  siginfo_t info{};
  ::waitid(P_PID, static_cast<id_t>(grim), &info, WEXITED | WNOWAIT);  // reaped by stop()
  s.stop(grim);
  // Binary PPM: "P6", width, height, maximum, then RGB triples.
  std::istringstream in(wt::read_file(file));
  std::string magic;
  int w = 0, h = 0, max = 0;
  in >> magic >> w >> h >> max;
  in.get();
  std::set<std::uint32_t> out;
  if (magic != "P6" || w <= 0 || h <= 0 || max != 255) return out;
  for (long i = 0; i < static_cast<long>(w) * h; ++i) {
    unsigned char rgb[3];
    if (!in.read(reinterpret_cast<char*>(rgb), 3)) break;
    out.insert(static_cast<std::uint32_t>(rgb[0] << 16 | rgb[1] << 8 | rgb[2]));
  }
  return out;
}

AreaRecord area(int x0, int y0, int x1, int y1, const std::string& text) {
  AreaRecord a;
  a.x0 = static_cast<i16>(x0), a.y0 = static_cast<i16>(y0);
  a.x1 = static_cast<i16>(x1), a.y1 = static_cast<i16>(y1);
  a.page = 1;
  a.text = text;
  return a;
}

class PadixOnSway : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!wt::shared_sway().skipped().empty()) GTEST_SKIP() << "not run: " << wt::shared_sway().skipped();
    wt::SwaySession& s = wt::shared_sway();
    dir_ = s.runtime_dir() + "/padix-app";
    fs::create_directories(dir_ + "/config/padix");
    // No tablet here: the program says so in its status bar, not in a box.
    std::ofstream(dir_ + "/config/padix/PADIX.INI", std::ios::binary) << "[Padix]\r\nAvisTauleta=No\r\n";
    // The template's own folder is trusted, so its start program runs without the question.
    std::ofstream(dir_ + "/config/padix/confianca.txt") << "carpeta " << dir_ << "\n";
    out_ = dir_ + "/typed.bytes";
    captions_ = dir_ + "/captions.txt";
    const std::string script = dir_ + "/record.sh";
    std::ofstream(script) << "#!/bin/sh\nstty raw -echo\nexec cat > '" << out_ << "'\n";
    fs::permissions(script, fs::perms::owner_all);
    Template t;
    t.startProgram = "foot --app-id padixtarget --title PadixTarget " + script;
    t.areas = {area(0, 0, 59, 119, "Col·legi ç€{ENTER}"), area(60, 0, 119, 119, "l·l{TAB}")};
    template_ = dir_ + "/T.pxw";
    ASSERT_FALSE(escriu_plantilla(t, template_));
  }
  void TearDown() override {
    if (padix_ > 0) wt::shared_sway().stop(padix_);
    // foot outlives the program that started it: closed here, so the next test starts clean.
    wt::shared_sway().swaymsg({"[app_id=padixtarget]", "kill"});
    EXPECT_TRUE(wt::shared_sway().wait_for_app_gone("padixtarget"));
  }

  // Clicks template point (x, y) of the on-screen sheet through the seat's own cursor.
  void click_sheet(const wt::SwaySession::Place& win, const std::string& square, int x, int y) {
    int sx = 0, sy = 0, sw = 0, sh = 0;
    std::istringstream(square) >> sx >> sy >> sw >> sh;
    const int px = win.x + sx + (x * sw) / 120, py = win.y + sy + (y * sh) / 120;
    wt::SwaySession& s = wt::shared_sway();
    ASSERT_FALSE(s.swaymsg({"seat", "seat0", "cursor", "set", std::to_string(px), std::to_string(py)}).empty());
    ASSERT_FALSE(s.swaymsg({"seat", "seat0", "cursor", "press", "button1"}).empty());
    ASSERT_FALSE(s.swaymsg({"seat", "seat0", "cursor", "release", "button1"}).empty());
  }

  std::string dir_, out_, captions_, template_;
  pid_t padix_ = -1;
};

TEST_F(PadixOnSway, SheetClicksTypeIntoFootWhichKeepsTheFocus) {
  wt::SwaySession& s = wt::shared_sway();
  padix_ = s.spawn({std::string(PADIX_BIN_DIR) + "/padix", template_},
                   {"XDG_CONFIG_HOME=" + dir_ + "/config", "PADIX_DUMP_CAPTIONS=" + captions_,
                    "SDL_AUDIODRIVER=dummy", "PADIX_TRACE_PRESSES=" + dir_ + "/presses.trace", "QT_WAYLAND_DISABLE_WINDOWDECORATION=1"});
  ASSERT_TRUE(s.wait_for_app("padixtarget")) << s.tree();
  ASSERT_TRUE(wt::wait_for_file(out_));
  Captions c;
  for (int i = 0; i < 1500; ++i) {
    c = read_captions(captions_);
    auto sq = c.find({"Tauvirt", "square"});
    if (sq != c.end() && sq->second.find(" 0 0") == std::string::npos) break;
    wt::wait_for_file("/nonexistent", std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(c.count({"Tauvirt", "square"})) << "no on-screen sheet";
  const std::string title = c.at({"Padix", "title"});
  wt::SwaySession::Place sheet;
  for (int i = 0; i < 500 && !sheet.found; ++i) {
    sheet = s.window(kAppId, title);
    if (!sheet.found) wt::wait_for_file("/nonexistent", std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(sheet.found) << "the program runs on Wayland: " << s.tree();
  // sway tiles the sheet beside foot once foot's window shows: clicks are aimed only once the
  // sheet's squares were laid out for the size sway gave it.
  auto laid_out = [&] {
    const auto size = c.find({"Padix", "size"});
    return size != c.end() && size->second == std::to_string(sheet.width) + " " + std::to_string(sheet.height);
  };
  for (int i = 0; i < 1500 && !laid_out(); ++i) {
    wt::wait_for_file("/nonexistent", std::chrono::milliseconds(10));
    c = read_captions(captions_);
    sheet = s.window(kAppId, title);
  }
  ASSERT_TRUE(laid_out()) << wt::read_file(captions_) << s.tree();
  // The sheet is on screen: its window shows squares and labels, not one flat background.
  EXPECT_GT(colours_on_screen(sheet, dir_ + "/sheet.ppm").size(), 2u) << "grim saw no sheet in " << s.tree();

  // A click that comes while the program is still settling its start is not a press yet:
  // clicked again until the program reports one handled.
  const std::string trace = dir_ + "/presses.trace";
  for (int i = 0; i < 5 && wt::read_file(trace).empty(); ++i) {
    click_sheet(sheet, c.at({"Tauvirt", "square"}), 30, 60);
    wt::wait_for_bytes(trace, 1, std::chrono::seconds(3));
  }
  const std::string handled = wt::read_file(trace);
  ASSERT_EQ(std::count(handled.begin(), handled.end(), '\n'), 1) << handled;
  const std::string first = "Col·legi ç€\r";
  EXPECT_EQ(wt::wait_for_bytes(out_, first.size()), first) << wt::read_file(trace);
  EXPECT_EQ(s.focused_app_id(), "padixtarget");
  click_sheet(sheet, c.at({"Tauvirt", "square"}), 90, 60);
  EXPECT_EQ(wt::wait_for_bytes(out_, first.size() + 5), first + "l·l\t");
  EXPECT_EQ(s.focused_app_id(), "padixtarget");
}

// The seat's input devices that are virtual keyboards, as sway lists them.
int virtual_keyboards() {
  const std::string inputs = wt::shared_sway().swaymsg({"-t", "get_inputs"});
  int n = 0;
  for (std::size_t at = 0; (at = inputs.find("\"identifier\": \"0:0:virtual_keyboard", at)) != std::string::npos; ++at)
    ++n;
  return n;
}

// SIGTERM ends the program through its own way out: the virtual keyboard it made is gone, and
// the program ends by itself rather than by the signal.
TEST_F(PadixOnSway, SigtermReleasesTheVirtualKeyboard) {
  wt::SwaySession& s = wt::shared_sway();
  const int before = virtual_keyboards();
  padix_ = s.spawn({std::string(PADIX_BIN_DIR) + "/padix", template_},
                   {"XDG_CONFIG_HOME=" + dir_ + "/config", "SDL_AUDIODRIVER=dummy", "QT_WAYLAND_DISABLE_WINDOWDECORATION=1"});
  ASSERT_TRUE(s.wait_for_app("padixtarget")) << s.tree();
  ASSERT_TRUE(s.wait_for_app(kAppId)) << s.tree();
  EXPECT_EQ(virtual_keyboards(), before + 1) << s.swaymsg({"-t", "get_inputs"});
  ::kill(padix_, SIGTERM);
  siginfo_t info{};
  for (int i = 0; i < 1500; ++i) {
    info = {};
    if (::waitid(P_PID, static_cast<id_t>(padix_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == padix_)
      break;
    wt::wait_for_file("/nonexistent", std::chrono::milliseconds(10));
  }
  ASSERT_EQ(info.si_pid, padix_) << "still running 15 s after SIGTERM";
  EXPECT_EQ(info.si_code, CLD_EXITED) << "ended by the signal itself, not by its own way out";
  for (int i = 0; i < 500 && virtual_keyboards() != before; ++i)
    wt::wait_for_file("/nonexistent", std::chrono::milliseconds(10));
  EXPECT_EQ(virtual_keyboards(), before) << s.swaymsg({"-t", "get_inputs"});
  EXPECT_TRUE(s.wait_for_app_gone(kAppId)) << s.tree();
}

// "Escriptori=X11" in a Wayland session: the program runs through Xwayland, as an X11 client.
TEST_F(PadixOnSway, DesktopSettingX11RunsThroughXwayland) {
  wt::SwaySession& s = wt::shared_sway();
  if (s.x_display().empty()) GTEST_SKIP() << "not run: this sway started no Xwayland";
  std::ofstream(dir_ + "/config/padix/PADIX.INI", std::ios::binary)
      << "[Padix]\r\nAvisTauleta=No\r\nEscriptori=X11\r\n";
  // As the session's own user: Xwayland lets in no other.
  s.give_to_session_user(dir_);
  padix_ = s.spawn({std::string(PADIX_BIN_DIR) + "/padix"}, {"XDG_CONFIG_HOME=" + dir_ + "/config", "SDL_AUDIODRIVER=dummy"},
                   true);
  bool xwayland = false;
  for (int i = 0; i < 1500 && !xwayland; ++i) {
    const std::string t = s.tree();
    const std::size_t at = t.find("\"name\": \"Padix");
    xwayland = at != std::string::npos && t.find("\"shell\": \"xwayland\"", at) != std::string::npos;
    if (!xwayland) wt::wait_for_file("/nonexistent", std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(xwayland) << s.tree();
  EXPECT_FALSE(s.window(kAppId).found) << "no native Wayland window";
}

}  // namespace
}  // namespace padix
