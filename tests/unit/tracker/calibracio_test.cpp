// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The calibration window's behaviour over fakes: marking corners with the mouse both ways,
// confirming, the test that follows the live marker, the failure paths, the tracker program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "i18n/messages.h"
#include "platform/fake/fake_platform.h"
#include "tracker/calibracio.h"
#include "tracker/punt_foto.h"

namespace padix::tracker {
namespace {

using platform::MessageResult;

constexpr const char* kIni = "/padix/PADIX.INI";

// A tracker library whose readings the test sets.
class ScriptedTracker : public platform::TrackerLibrary {
 public:
  std::int16_t inicialitza(std::int32_t) override {
    ++inits;
    return works ? 1 : 0;
  }
  void finalitza() override { ++finis; }
  std::int16_t obtenir_posicio(std::int16_t& vertical, std::int16_t& horizontal) override {
    vertical = v;
    horizontal = h;
    return v != 0 && h != 0 ? 1 : 0;
  }
  bool works = true;
  std::int16_t v = 0, h = 0;
  int inits = 0, finis = 0;
};

class RecordingView : public VistaCalibracio {
 public:
  void habilita(Control c, bool e) override { enabled[c] = e; }
  void mostra_toggle(Control c, bool p) override { shown[c] = p; }
  void color_calibrar(bool g) override { calibrar_yellow = g; }
  void color_boto(int k, bool g) override { button_yellow[k] = g; }
  void previsualitza(bool on) override { preview = on; }
  void carrega_imatge(const std::string& p) override { loaded = p; }
  void mostra_imatge(bool v) override { image = v; }
  void esborra_dibuixos() override {
    squares.clear();
    ++clears;
  }
  void quadrat(int h, int v, std::uint32_t c) override { squares.push_back({h, v, c}); }
  void marcador(int k, bool vis, int h, int v) override { markers[k] = {vis, h, v}; }
  void tpunt(int k, bool vis, int h, int v) override { tmarks[k] = {vis, h, v}; }
  void lectures(double, double, int, int) override {}
  void cursor_espera(bool on) override { waits += on ? 1 : -1; }
  void temporitzador(bool on) override { timer = on; }
  void repinta() override {}
  void desmarca_inversio() override { unchecked = true; }
  std::string v_pixel() override { return pixel; }
  std::string v_temps() override { return temps; }

  struct Mark {
    bool visible = false;
    int h = 0, v = 0;
    friend bool operator==(const Mark&, const Mark&) = default;
  };
  struct Square {
    int h, v;
    std::uint32_t color;
  };
  std::map<Control, bool> enabled, shown;
  std::map<int, bool> button_yellow;
  std::map<int, Mark> markers, tmarks;
  std::vector<Square> squares;
  bool calibrar_yellow = false, preview = false, image = false, timer = false, unchecked = false;
  int clears = 0, waits = 0;
  std::string loaded, pixel = "2", temps = "1.00";
};

class CalibracioTest : public ::testing::Test {
 protected:
  CalibracioTest() { fp.capture.camera = true; }

  Punts stored() {
    Punts p;
    calib.llegeix_punts(p);
    return p;
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& b : fp.dialogs.boxes) out.push_back(b.text);
    return out;
  }
  void start_calibration() {
    w.clic(Control::calibrar, true);
    ASSERT_EQ(w.estat(), "calibrar");
  }

  platform::fake::FakePlatform fp;
  ScriptedTracker tracker;
  Calibratge calib{fp.profiles, fp.dialogs, kIni};
  RecordingView view;
  Calibracio w{ServeisCalibracio{calib, tracker, fp.capture, fp.dialogs, fp.clock, fp.keys,
                                 fp.registry, fp.processes, fp.paths},
               view, "/padix/tmp.bmp", "/opt/padix/bin"};
};

TEST_F(CalibracioTest, StartingPhotographsTheSheetAndCentresTheCorners) {
  w.obre();
  EXPECT_TRUE(view.unchecked);
  start_calibration();
  EXPECT_EQ(fp.capture.frames, std::vector<std::string>{"/padix/tmp.bmp"});
  EXPECT_FALSE(fp.capture.started) << "the still frame is taken, then the capture closed";
  EXPECT_EQ(view.loaded, "/padix/tmp.bmp");
  EXPECT_TRUE(view.image);
  EXPECT_TRUE(view.calibrar_yellow);
  EXPECT_EQ(w.pas(), 6);
  EXPECT_EQ(w.marques(), "0000");
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(w.punts().x[k], 320);
    EXPECT_EQ(w.punts().y[k], 240);
  }
  EXPECT_FALSE(view.enabled[Control::chkToggleAlarm]);
  EXPECT_FALSE(view.enabled[Control::marcam_engega]);
  EXPECT_FALSE(view.enabled[Control::webcam]);
  EXPECT_EQ(tracker.finis, 1);
  EXPECT_EQ(view.waits, 0);
}

TEST_F(CalibracioTest, AutomaticCornersOnlyMoveOutwards) {
  start_calibration();
  for (auto [x, y] : {std::pair{100, 80}, {540, 60}, {600, 420}, {60, 440}}) w.premsa(x, y);
  Punts want;
  want.x = {100, 540, 600, 60};
  want.y = {80, 60, 420, 440};
  EXPECT_EQ(w.punts(), want);
  w.premsa(200, 200);
  EXPECT_EQ(w.punts(), want) << "a press inside changes nothing";
  w.premsa(90, 100);
  want.x[0] = 90;
  EXPECT_EQ(w.punts(), want) << "only corner 1's x moves";
  EXPECT_EQ(view.markers[1], (RecordingView::Mark{true, 90, 80}));

  // Quadrants: the top row takes h <= 320 as left, the bottom row h >= 320 as right.
  struct Case {
    double x, y;
    std::size_t corner;
  } cases[] = {{320, 100, 0}, {321, 100, 1}, {320, 300, 2}, {319, 300, 3}, {100, 240, 3}};
  for (const Case& k : cases) {
    // A new calibration each time: corners back at the centre.
    fp.dialogs.answers.push_back(MessageResult::No);
    w.clic(Control::calibrar, false);
    start_calibration();
    w.premsa(k.x, k.y);
    for (std::size_t c = 0; c < 4; ++c) {
      const bool moved = w.punts().x[c] != 320 || w.punts().y[c] != 240;
      EXPECT_EQ(moved, c == k.corner) << k.x << "," << k.y << " corner " << c + 1;
    }
  }
}

TEST_F(CalibracioTest, APressOnAnEdgeOnlyClearsTheDrawings) {
  start_calibration();
  w.premsa(100, 80);
  const int clears = view.clears;
  const Punts before = w.punts();
  w.premsa(0, 300);
  w.premsa(300, 0);
  EXPECT_EQ(w.punts(), before);
  EXPECT_EQ(view.clears, clears + 2);
  EXPECT_TRUE(view.squares.empty());
}

TEST_F(CalibracioTest, ACornerIsCapturedByTwoPressesWithinThePixelTolerance) {
  start_calibration();
  w.boto_cantonada(2);
  EXPECT_EQ(w.pas(), 2);
  EXPECT_TRUE(view.button_yellow[2]);
  w.premsa(500, 50);
  w.premsa(503, 50);  // three pixels off: a new movement
  EXPECT_EQ(w.marques(), "0000");
  w.premsa(504, 51);  // within 2 of the last movement
  EXPECT_EQ(w.marques(), "0100");
  EXPECT_EQ(w.punts().x[1], 504);
  EXPECT_EQ(w.punts().y[1], 51);
  EXPECT_EQ(w.pas(), 5);
  EXPECT_FALSE(view.button_yellow[2]);
  // Automatic tracking stays off once a corner was chosen.
  w.premsa(10, 10);
  EXPECT_EQ(w.punts().x[0], 320);
}

TEST_F(CalibracioTest, YesSavesFourMarkedCornersAndRebuildsTheMapping) {
  start_calibration();
  for (auto [x, y] : {std::pair{100, 80}, {540, 60}, {600, 420}, {60, 440}}) w.premsa(x, y);
  fp.dialogs.answers.push_back(MessageResult::Yes);
  w.clic(Control::calibrar, false);
  EXPECT_EQ(texts(), std::vector<std::string>{missatge(Msg::AskCalibrationDone)});
  Punts want;
  want.x = {100, 540, 600, 60};
  want.y = {80, 60, 420, 440};
  EXPECT_EQ(stored(), want);
  EXPECT_TRUE(calib.calibrat);
  EXPECT_NEAR(calib.transforma_x(540, 60), 640, 1e-6);
  EXPECT_TRUE(fp.capture.started) << "the live preview runs again";
  EXPECT_TRUE(view.enabled[Control::webcam]);
  EXPECT_EQ(w.estat(), "");
}

// A Yes before all four corners are marked would store four centres, or a shape that gives no
// mapping: the calibration in use stays.
TEST_F(CalibracioTest, YesWithoutFourGoodCornersKeepsTheStoredCalibration) {
  const Punts good = [] {
    Punts p;
    p.x = {0, 638, 638, 0};
    p.y = {0, 0, 478, 478};
    return p;
  }();
  w.boto_mides_defecte();
  ASSERT_EQ(stored(), good);
  ASSERT_TRUE(calib.calibrat);
  const auto coefficients = calib.coeficients;

  start_calibration();
  fp.dialogs.answers = {MessageResult::Yes};
  w.clic(Control::calibrar, false);
  EXPECT_EQ(texts(), (std::vector<std::string>{missatge(Msg::AskCalibrationDone), missatge(Msg::MarcamNotCalibrated)}));
  EXPECT_EQ(stored(), good);

  fp.dialogs.boxes.clear();
  start_calibration();
  // Four corners marked, but three of them on one line.
  for (auto [x, y] : {std::pair{100, 100}, {540, 100}, {600, 420}, {60, 440}}) w.premsa(x, y);
  w.boto_cantonada(3);
  w.premsa(560, 100);
  w.premsa(560, 100);
  fp.dialogs.answers = {MessageResult::Yes};
  w.clic(Control::calibrar, false);
  EXPECT_EQ(texts(), (std::vector<std::string>{missatge(Msg::AskCalibrationDone), kMissatgeInestable}));
  EXPECT_EQ(stored(), good);
  EXPECT_EQ(calib.coeficients, coefficients);

  fp.dialogs.boxes.clear();
  start_calibration();
  for (auto [x, y] : {std::pair{100, 80}, {540, 60}, {600, 420}, {60, 440}}) w.premsa(x, y);
  fp.dialogs.answers = {MessageResult::No};
  w.clic(Control::calibrar, false);
  EXPECT_EQ(stored(), good) << "No keeps it too";
}

TEST_F(CalibracioTest, WithoutACameraCalibrationSaysSoTwiceAndReleasesTheToggle) {
  fp.capture.camera = false;
  w.clic(Control::calibrar, true);
  EXPECT_EQ(texts(), (std::vector<std::string>{missatge(Msg::MarcamNotStarted), missatge(Msg::MarcamNotStarted)}));
  EXPECT_FALSE(w.premut(Control::calibrar));
  EXPECT_FALSE(view.shown[Control::calibrar]);
  EXPECT_EQ(w.estat(), "");
  EXPECT_EQ(view.waits, 0);
}

TEST_F(CalibracioTest, TheTestFollowsTheMarkerAndMapsIt) {
  w.boto_mides_defecte();
  w.clic(Control::chkToggleAlarm, true);
  EXPECT_EQ(w.estat(), "test");
  EXPECT_EQ(tracker.inits, 1);
  EXPECT_TRUE(view.timer);
  EXPECT_EQ(view.markers[3], (RecordingView::Mark{true, 638, 478}));
  EXPECT_FALSE(view.enabled[Control::calibrar]);

  tracker.v = 240;
  tracker.h = 320;
  w.tick();
  EXPECT_EQ(view.tmarks[0], (RecordingView::Mark{true, 320, 240}));
  // Mapped to unit (60, 60), whose middle is drawn where it lies on the photo.
  EXPECT_EQ(view.tmarks[1], (RecordingView::Mark{true, 322, 241}));

  // A reading with one coordinate 0 moves no marker.
  tracker.v = 200;
  tracker.h = 0;
  w.tick();
  EXPECT_EQ(view.tmarks[0], (RecordingView::Mark{true, 320, 240}));

  // A mirrored camera is mirrored back at the source: readings are taken as they come.
  calib.web_inv_h = true;
  tracker.v = 100;
  tracker.h = 40;
  w.tick();
  EXPECT_EQ(view.tmarks[0], (RecordingView::Mark{true, 40, 100}));

  w.clic(Control::chkToggleAlarm, false);
  EXPECT_FALSE(view.timer);
  EXPECT_FALSE(view.tmarks[0].visible);
  EXPECT_EQ(tracker.finis, 1);
  EXPECT_TRUE(view.enabled[Control::calibrar]);
}

TEST_F(CalibracioTest, ATestThatCannotStartTheTrackerStops) {
  tracker.works = false;
  w.clic(Control::chkToggleAlarm, true);
  EXPECT_EQ(texts(), std::vector<std::string>{missatge(Msg::MarcamNotStarted)});
  EXPECT_FALSE(w.premut(Control::chkToggleAlarm));
  EXPECT_FALSE(view.timer);
  EXPECT_TRUE(view.enabled[Control::calibrar]) << "the stop path ran";
  EXPECT_EQ(tracker.finis, 1);
  EXPECT_EQ(view.waits, 0);
}

// During the test, choosing corners with the calibrate toggle held: the marker held still
// longer than the time setting captures each, and the fourth asks to save.
TEST_F(CalibracioTest, HoldingTheMarkerStillCapturesCorners) {
  w.clic(Control::chkToggleAlarm, true);
  // The calibrate toggle stays pressed from before (its state as the window shows it).
  w.posa(Control::calibrar, true);
  w.clic(Control::calibrar, false);
  w.clic(Control::calibrar, true);
  fp.dialogs.boxes.clear();
  const int corners[4][2] = {{110, 90}, {530, 70}, {590, 410}, {70, 430}};
  fp.dialogs.answers = {MessageResult::Yes};
  for (int k = 0; k < 4; ++k) {
    w.boto_cantonada(k + 1);
    tracker.h = static_cast<i16>(corners[k][0]);
    tracker.v = static_cast<i16>(corners[k][1]);
    w.tick();  // a movement
    fp.clock.now += 500;
    w.tick();  // still, but not for long enough
    EXPECT_EQ(w.marques()[static_cast<std::size_t>(k)], '0');
    fp.clock.now += 600;
    w.tick();
    EXPECT_EQ(w.marques()[static_cast<std::size_t>(k)], '1') << k;
  }
  EXPECT_EQ(w.estat(), "");
  EXPECT_FALSE(view.timer);
  ASSERT_EQ(texts(), std::vector<std::string>{missatge(Msg::AskCalibrationDone)});
  const Punts p = stored();
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(p.x[k], corners[k][0]);
    EXPECT_EQ(p.y[k], corners[k][1]);
  }
}

TEST_F(CalibracioTest, ClosingReleasesTheCameraSavesTheFlagsAndRestartsTheTracker) {
  w.boto_webcam();
  EXPECT_TRUE(fp.capture.started);
  EXPECT_FALSE(view.enabled[Control::calibrar]);
  w.inversio_v(true);
  w.tanca(true);
  EXPECT_FALSE(fp.capture.started);
  EXPECT_EQ(fp.profiles.read_string(kIni, "WEBCAM", "web_inv_v", "", 512), "1");
  EXPECT_EQ(fp.profiles.read_string(kIni, "WEBCAM", "web_inv_h", "", 512), "0");
  EXPECT_EQ(tracker.inits, 1);
  Calibracio other{ServeisCalibracio{calib, tracker, fp.capture, fp.dialogs, fp.clock, fp.keys,
                                     fp.registry, fp.processes, fp.paths},
                   view, "/padix/tmp.bmp", "/opt/padix/bin"};
  other.tanca(false);
  EXPECT_EQ(tracker.inits, 1) << "without the device the tracker stays off";
}

TEST_F(CalibracioTest, TheInstalledTrackerProgramIsFoundUnderThePackagesName) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("padix-installed-" + std::to_string(::getpid()));
  fs::create_directories(dir / "bin");
  std::ofstream(dir / "bin" / "padix-marcam") << "#!/bin/sh\n";
  fs::permissions(dir / "bin" / "padix-marcam", fs::perms::owner_all);
  EXPECT_EQ(cami_programa_marcam(fp.paths, fp.registry, (dir / "bin").string()),
            (dir / "bin" / "padix-marcam").string());
  // A bare "marcam" beside it is still the first choice.
  std::ofstream(dir / "bin" / "marcam") << "#!/bin/sh\n";
  fs::permissions(dir / "bin" / "marcam", fs::perms::owner_all);
  EXPECT_EQ(cami_programa_marcam(fp.paths, fp.registry, (dir / "bin").string()), (dir / "bin" / "marcam").string());
  fs::remove_all(dir);
}

TEST_F(CalibracioTest, TheTrackerProgramIsStartedOnceAndFoundByItsTitle) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("padix-marcam-" + std::to_string(::getpid()));
  fs::create_directories(dir / "bin");
  std::ofstream(dir / "bin" / "marcam") << "#!/bin/sh\n";
  fs::permissions(dir / "bin" / "marcam", fs::perms::owner_all);
  const std::string bin = (dir / "bin").string();
  Calibracio here{ServeisCalibracio{calib, tracker, fp.capture, fp.dialogs, fp.clock, fp.keys,
                                    fp.registry, fp.processes, fp.paths},
                  view, "/padix/tmp.bmp", bin};

  // The installation folder: relative to the program, absent, or absolute.
  EXPECT_EQ(cami_programa_marcam(fp.paths, fp.registry, bin), (dir / "bin" / "marcam").string());
  platform::RegistryValue v;
  v.text = "..";
  fp.registry.write_value("HKEY_LOCAL_MACHINE", kClauPrograma, kValorPrograma, v);
  EXPECT_EQ(cami_programa_marcam(fp.paths, fp.registry, bin), (dir / "bin" / "marcam").string());
  v.text = dir.string();
  fp.registry.write_value("HKEY_LOCAL_MACHINE", kClauPrograma, kValorPrograma, v);
  EXPECT_EQ(cami_programa_marcam(fp.paths, fp.registry, "/elsewhere"), (dir / "bin" / "marcam").string());

  here.clic(Control::marcam_engega, true);
  ASSERT_EQ(fp.processes.starts.size(), 1u);
  EXPECT_EQ(fp.processes.starts[0].program, (dir / "bin" / "marcam").string());
  EXPECT_FALSE(view.enabled[Control::calibrar]);

  // A window titled "Marcam" without the leading blank is someone else's.
  fp.keys.add_window("Marcam");
  here.clic(Control::marcam_engega, false);
  EXPECT_TRUE(view.enabled[Control::calibrar]);
  fp.keys.add_window(" Marcam");
  here.clic(Control::marcam_engega, false);
  EXPECT_TRUE(here.premut(Control::marcam_engega)) << "it runs: the toggle stays pressed";
  EXPECT_FALSE(view.enabled[Control::calibrar]);
  EXPECT_EQ(fp.processes.starts.size(), 1u);

  std::error_code ec;
  fs::remove_all(dir, ec);
}

TEST_F(CalibracioTest, ATrackerProgramThatCannotStartSaysSo) {
  fp.processes.fail = true;
  w.clic(Control::marcam_engega, true);
  EXPECT_EQ(texts(), std::vector<std::string>{missatge(Msg::MarcamNotStarted)});
  EXPECT_FALSE(w.premut(Control::marcam_engega));
  EXPECT_TRUE(view.enabled[Control::calibrar]);
}

}  // namespace
}  // namespace padix::tracker

namespace padix::tracker {
namespace {

// The overlay frame onto the photo: the frame's corners land on the sheet's, and a point the
// calibration maps from the photo comes back where it was.
TEST(PuntFoto, TheFrameOntoTheSheetInverseOfTheCalibration) {
  Punts p;
  p.x = {112, 540, 600, 60};
  p.y = {64, 98, 430, 400};
  const double frame[4][2] = {{0, 0}, {640, 0}, {640, 480}, {0, 480}};
  for (int k = 0; k < 4; ++k) {
    const auto f = a_la_foto(p, frame[k][0], frame[k][1]);
    ASSERT_TRUE(f);
    EXPECT_NEAR(f->x, p.x[static_cast<std::size_t>(k)], 1e-9);
    EXPECT_NEAR(f->y, p.y[static_cast<std::size_t>(k)], 1e-9);
  }
  platform::fake::FakeProfileFiles profiles;
  platform::fake::FakeDialogs dialogs;
  Calibratge c(profiles, dialogs, "/p/PADIX.INI");
  ASSERT_TRUE(c.desa_punts(p));
  ASSERT_TRUE(c.calcula_calibratge());
  for (const auto& [x, y] : {std::pair{320.0, 240.0}, {10.0, 470.0}, {600.0, 30.0}}) {
    const auto f = a_la_foto(p, x, y);
    ASSERT_TRUE(f);
    EXPECT_NEAR(c.transforma_x(f->x, f->y), x, 1e-6);
    EXPECT_NEAR(c.transforma_y(f->x, f->y), y, 1e-6);
  }
}

}  // namespace
}  // namespace padix::tracker
