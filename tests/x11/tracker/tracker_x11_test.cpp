// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The program with model MARCAM on Xvfb, its camera a video the test makes: the calibration
// window marked by pointer clicks on the still frame, and presses from the moving marker typing
// the areas' texts into an xterm.
#include <gtest/gtest.h>

#include <thread>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "common/text.h"
#include "files/profile_files.h"
#include "files/template_file.h"
#include "i18n/messages.h"
#include "model/template.h"
#include "support/synthetic_sheet.h"
#include "x11/support/x11_harness.h"

// Xlib last: its macros clash with the test framework's names.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace padix {
namespace {

namespace fs = std::filesystem;
using namespace x11test;

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
};

class TrackerProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    session();
    static int n = 0;
    dir_ = temp_dir() + "/tracker" + std::to_string(++n);
    fs::create_directories(dir_ + "/config/padix");
    fs::create_directories(dir_ + "/runtime");
    chmod((dir_ + "/runtime").c_str(), 0700);
    trust_folder(dir_ + "/config/padix", dir_);
    captions_ = dir_ + "/captions.txt";
    out_ = dir_ + "/typed.bytes";
  }
  void TearDown() override {
    if (padix_ > 0) stop(padix_);
    if (!target_title_.empty())
      if (Window w = find_window(target_title_)) {
        XKillClient(session().display(), w);
        XSync(session().display(), False);
      }
  }

  std::string ini() const { return dir_ + "/config/padix/PADIX.INI"; }
  void set(const std::string& section, const std::string& key, const std::string& value) {
    platform::IniProfileFiles().write_string(ini(), section, key, value);
  }

  void start(const std::vector<std::string>& args) {
    std::vector<std::string> argv{std::string(PADIX_BIN_DIR) + "/padix"};
    argv.insert(argv.end(), args.begin(), args.end());
    padix_ = spawn(argv, {"XDG_CONFIG_HOME=" + dir_ + "/config", "XDG_RUNTIME_DIR=" + dir_ + "/runtime",
                          "PADIX_DUMP_CAPTIONS=" + captions_, "LC_ALL=C.UTF-8", "LANG=C.UTF-8",
                          "SDL_AUDIODRIVER=dummy", "PADIX_TRACE_MESSAGES=" + dir_ + "/messages.txt"});
  }

  // Where the calibration window's controls are, once it has shown.
  std::map<std::string, Rect> controls() {
    std::map<std::string, Rect> out;
    wait_until([&] {
      std::istringstream in(read_file(captions_ + ".calibracio"));
      std::string name;
      Rect r;
      while (in >> name >> r.x >> r.y >> r.w >> r.h) out[name] = r;
      return out.count("Picture1") > 0;
    });
    return out;
  }

  static void press_key(KeySym sym) {
    Display* d = session().display();
    const KeyCode code = XKeysymToKeycode(d, sym);
    XTestFakeKeyEvent(d, code, True, 0);
    XTestFakeKeyEvent(d, code, False, 0);
    XSync(d, False);
  }

  // Answers the message box titled "Padix" with Return (its default button).
  static void answer_box() {
    const Window box = wait_for_window("Padix");
    ASSERT_NE(box, 0u) << "no message box";
    Display* d = session().display();
    ASSERT_TRUE(wait_until([&] {
      XSetInputFocus(d, box, RevertToParent, CurrentTime);
      XSync(d, False);
      return focused_window() == box;
    }));
    press_key(XK_Return);
    ASSERT_TRUE(wait_until_gone(box));
  }

  std::string dir_, captions_, out_, target_title_;
  pid_t padix_ = -1;
};

// No calibration yet: start-up opens the calibration window; the four corners are clicked on
// the photograph and saved.
TEST_F(TrackerProgram, CornersClickedOnTheStillFrameAreSaved) {
  test_video::Guio g;
  g.fps = 10;
  g.frames_inicials = 150;  // the sheet alone for 15 seconds
  const auto video = test_video::fes_video(dir_ + "/sheet.avi", g);
  set("Padix", "Model", "MARCAM");
  set("WEBCAM", "Camera", video.path);
  start({});

  const Window calib = wait_for_window("Calibrar Marcam");
  ASSERT_NE(calib, 0u) << "the calibration window did not open at start-up";
  auto c = controls();
  ASSERT_TRUE(c.count("calibrar") && c.count("Command3"));
  // The window manager may still move the window, so its place is read at each click.
  auto click_at = [&](const Rect& r, int dx, int dy) {
    const Geometry g0 = root_geometry(calib);
    click(g0.x + r.x + dx, g0.y + r.y + dy);
  };
  auto click_control = [&](const char* name) { click_at(c.at(name), c.at(name).w / 2, c.at(name).h / 2); };

  click_control("calibrar");
  ASSERT_TRUE(wait_until([&] { return fs::exists(dir_ + "/config/padix/tmp.bmp"); }))
      << "no still frame";
  // The calibrating button turned yellow: the layout is read again after it.
  ASSERT_TRUE(wait_until([&] { return read_file(dir_ + "/config/padix/tmp.bmp").size() > 0; }));
  std::remove((captions_ + ".calibracio").c_str());
  c = controls();
  // The corners as the video shows them, clicked where the picture shows them.
  const Rect pic = c.at("Picture1");
  const int corners[4][2] = {{112, 64}, {540, 98}, {600, 430}, {60, 400}};
  // One press at a time, each handled before the next.
  int presses = c.count("presses") ? c.at("presses").x : 0;
  for (const auto& k : corners) {
    click_at(pic, k[0], k[1]);
    ++presses;
    ASSERT_TRUE(wait_until([&] {
      std::istringstream in(read_file(captions_ + ".calibracio"));
      std::string name;
      Rect r;
      while (in >> name >> r.x >> r.y >> r.w >> r.h)
        if (name == "presses") return r.x >= presses;
      return false;
    })) << "press " << presses;
  }
  click_control("calibrar");
  answer_box();  // "Calibrat acabat?" -> Sí

  ASSERT_TRUE(wait_until([&] {
    // "y4" is the last key written.
    return !platform::IniProfileFiles().read_string(ini(), "WEBCAM", "y4", "", 512).empty();
  })) << "nothing saved; messages: " << read_file(dir_ + "/messages.txt")
         << "\nlayout: " << read_file(captions_ + ".calibracio");
  platform::IniProfileFiles profiles;
  const char* keys[8] = {"x1", "y1", "x2", "y2", "x3", "y3", "x4", "y4"};
  for (int k = 0; k < 8; ++k)
    EXPECT_EQ(profiles.read_string(ini(), "WEBCAM", keys[k], "", 512),
              std::to_string(corners[k / 2][k % 2])) << keys[k];

  click_control("Command3");
  EXPECT_TRUE(wait_until_gone(calib));
  EXPECT_EQ(profiles.read_string(ini(), "WEBCAM", "web_inv_h", "", 512), "0");
  EXPECT_TRUE(running(padix_));
}

// The whole chain: camera video, tracker library, mapping, poller, keys into the start program.
TEST_F(TrackerProgram, TheMarkerOverTheSheetTypesTheAreasTexts) {
  test_video::Guio g;
  g.fps = 10;
  g.frames_inicials = 70;  // the start program has time to open its window
  g.frames_parada = 7;
  g.frames_buit = 6;
  g.punts = {{30, 30}, {85, 30}, {30, 85}, {85, 85}};
  const auto video = test_video::fes_video(dir_ + "/sheet.avi", g);
  set("Padix", "Model", "MARCAM");
  set("WEBCAM", "Camera", video.path);
  set("WEBCAM", "data", "01/01/2025");
  const char* keys[8] = {"x1", "y1", "x2", "y2", "x3", "y3", "x4", "y4"};
  for (int k = 0; k < 8; ++k) {
    const double v = k % 2 == 0 ? video.cantonades[k / 2].x : video.cantonades[k / 2].y;
    set("WEBCAM", keys[k], std::to_string(std::lround(v)));
  }

  target_title_ = "MarcamTarget" + std::to_string(::getpid() % 100000);
  Template t;
  t.startProgram = recording_xterm(dir_, out_, target_title_);
  t.pageCount = 1;
  auto area = [&](int x0, int y0, int x1, int y1, const std::string& text) {
    AreaRecord a;
    a.x0 = static_cast<i16>(x0), a.y0 = static_cast<i16>(y0);
    a.x1 = static_cast<i16>(x1), a.y1 = static_cast<i16>(y1);
    a.page = 1;
    a.text = text;
    t.areas.push_back(a);
  };
  area(10, 10, 50, 50, "hola ");
  area(60, 10, 110, 50, "món{ENTER}");
  area(10, 60, 50, 110, "Ñç");
  area(60, 60, 110, 110, "!");
  const std::string path = dir_ + "/T.pxw";
  ASSERT_FALSE(escriu_plantilla(t, path));
  start({path});

  ASSERT_NE(wait_for_window(target_title_), 0u) << "the start program did not open";
  std::string typed;
  wait_until([&] { return (typed = read_file(out_)).size() >= 15; }, std::chrono::seconds(30));
  EXPECT_EQ(typed, "hola món\rÑç!");
  // Long after the video has ended, nothing more arrives.
  usleep(800000);
  EXPECT_EQ(read_file(out_), "hola món\rÑç!");
  EXPECT_EQ(find_window("Calibrar Marcam"), 0u) << "a stored calibration needs no window";
}

// The tracker program: its window " Marcam" shows the camera, and a click on the marker makes
// its colour the one followed.
TEST_F(TrackerProgram, TheTrackerProgramTakesTheMarkerColourFromAClick) {
  test_video::Guio g;
  g.fps = 10;
  g.frames_inicials = 0;  // the marker from the first picture on
  g.frames_parada = 150;
  g.punts = {{60, 60}};
  const auto video = test_video::fes_video(dir_ + "/sheet.avi", g);
  set("WEBCAM", "Camera", video.path);
  padix_ = spawn({std::string(PADIX_BIN_DIR) + "/padix-marcam"},
                 {"XDG_CONFIG_HOME=" + dir_ + "/config", "XDG_RUNTIME_DIR=" + dir_ + "/runtime",
                  "LC_ALL=C.UTF-8"});
  const Window w = wait_for_window(" Marcam");
  ASSERT_NE(w, 0u) << "no window titled \" Marcam\"";
  EXPECT_EQ(find_window("Marcam"), 0u);
  // The picture is the window's top-left 640 x 480. A click before the first picture has
  // arrived takes nothing, so the click is repeated until a colour is taken.
  const auto& stop = video.parades[0];
  for (int attempt = 0; attempt < 10; ++attempt) {
    const Geometry g0 = root_geometry(w);
    click(g0.x + static_cast<int>(stop.camera.x), g0.y + static_cast<int>(stop.camera.y));
    if (wait_until([&] {
          return !platform::IniProfileFiles().read_string(ini(), "WEBCAM", "Color", "", 512).empty();
        }, std::chrono::seconds(1)))
      break;
  }
  const std::string color = platform::IniProfileFiles().read_string(ini(), "WEBCAM", "Color", "", 512);
  ASSERT_FALSE(color.empty()) << "no colour taken";
  int r = 0, gr = 0, b = 0;
  ASSERT_EQ(std::sscanf(color.c_str(), "%d,%d,%d", &r, &gr, &b), 3) << color;
  // The marker is red (BGR 40, 30, 215 as drawn, less what JPEG blurs).
  EXPECT_GT(r, 150) << color;
  EXPECT_LT(gr, 90) << color;
  EXPECT_LT(b, 100) << color;

  // A click on the paper beside the marker: too pale to follow, refused, the marker's kept.
  const Geometry g1 = root_geometry(w);
  click(g1.x + static_cast<int>(stop.camera.x) + 40, g1.y + static_cast<int>(stop.camera.y) + 5);
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  EXPECT_EQ(platform::IniProfileFiles().read_string(ini(), "WEBCAM", "Color", "", 512), color);
}

}  // namespace
}  // namespace padix
