// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Every model of the driver table, walked through the same calls the program makes (open, the
// sampler and the poller's reading, close) on its real interface: the touch and graphics
// tablets' libraries on device nodes a FUSE file system serves, the serial tablet on the
// simulator's pseudo-terminal, the dance pads on an SDL virtual joystick. The hardware access
// is the program's own device set.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "app/device_set.h"
#include "app/qt_clock.h"
#include "model/template_model.h"
#include "platform/fake/fake_platform.h"
#include "platform/sdl/sdl_joystick.h"
#include "platform/serial/qt_serial_port.h"
#include "run/driver_table.h"
#include "run/poller.h"
#include "support/evdev_node.h"
#include "support/virtual_pad.h"
#include "unit/app/app_fixture.h"
#include "unit/run/run_fixture.h"
#include "x11/devices/nova_simulator.h"

namespace padix {
namespace {

using testsupport::EvdevNodes;
using testsupport::DeviceShape;

input_absinfo axis(int max) {
  input_absinfo a{};
  a.maximum = max;
  return a;
}

// The interface a kind of input is tested on: how to press a template point on it.
struct Rig {
  std::string missing;  // why it cannot be made here; empty when it can
  i16 port = 0;         // the port code the model is opened on
  std::int32_t retard = 0;  // and its delay (the serial tablet's: seconds to wait for a reply)
  std::function<void(int x, int y)> press;
  std::function<void()> release;
  // After closing: whether the device is let go, where that can be seen.
  std::function<bool()> let_go = [] { return true; };
};

class DriverTable : public ::testing::Test {
 protected:
  DriverTable() {
    app::qt();
    set_language(kLanguageCatalan);
    dir_ = x11test::temp_dir() + "/drivers" + std::to_string(::getpid());
    std::filesystem::create_directories(dir_);
    if (nodes_.ok()) ::setenv("PADIX_INPUT_DIR", nodes_.folder().c_str(), 1);
    equip_.registra(devices_);
    // As the main window wires it: the serial receiver's packets are the poller's readings.
    equip_.nova().en_posicio = [this](devices::PuntNova p) { poller_.paquet_nova({p.x, p.y}); };
  }
  ~DriverTable() override {
    // The libraries let their nodes go before the file system is taken down: the touch
    // library, which has no close, at its first reading of a node that vanished.
    equip_.genius().finaliza_tabla();
    for (int n : added_) nodes_.remove(n);
    std::int32_t x = 0, y = 0;
    if (!added_.empty()) equip_.tauleta().llegeix_tauleta(x, y);
    ::unsetenv("PADIX_INPUT_DIR");
  }

  static Rig missing(const std::string& why) {
    Rig r;
    r.missing = why;
    return r;
  }

  Rig rig(run::Entrada kind) {
    using E = EvdevNodes;
    Rig r;
    switch (kind) {
      case run::Entrada::Tactil:
      case run::Entrada::Grafica: {
        if (!nodes_.ok()) return missing("no input device node can be made here: " + nodes_.why_not());
        const bool pen = kind == run::Entrada::Grafica;
        const int node = pen ? 6 : 5, max_x = pen ? 15200 : 4095, max_y = pen ? 9500 : 4095;
        DeviceShape s;
        s.name = pen ? "Padix Test Pen Tablet" : "Padix Test Touch Overlay";
        s.keys = pen ? std::set<int>{BTN_TOUCH, BTN_TOOL_PEN} : std::set<int>{BTN_TOUCH};
        s.axes = {{ABS_X, axis(max_x)}, {ABS_Y, axis(max_y)}};
        nodes_.add(node, s);
        added_.push_back(node);
        r.port = pen ? 3 : 0;  // the first graphics tablet; the touch tablet is searched for
        r.retard = pen ? 0 : 200;
        r.press = [this, node, max_x, max_y](int x, int y) {
          nodes_.push(node, {E::ev(EV_ABS, ABS_X, x * max_x / 120), E::ev(EV_ABS, ABS_Y, y * max_y / 120),
                             E::ev(EV_KEY, BTN_TOUCH, 1), E::ev(EV_SYN, SYN_REPORT, 0)});
        };
        r.release = [this, node] {
          nodes_.push(node, {E::ev(EV_KEY, BTN_TOUCH, 0), E::ev(EV_SYN, SYN_REPORT, 0)});
        };
        if (pen) {
          r.let_go = [this] {
            std::int32_t x = 0, y = 0;
            return equip_.genius().lee_tabla(x, y) == 0;
          };
        }
        return r;
      }
      case run::Entrada::Serie:
        sim_ = std::make_unique<x11test::NovaSimulator>(dir_);
        fp_.profiles.write_string(ini(), "Ports", "COM1", sim_->link());
        r.port = 3;
        r.retard = 2;
        r.press = [this](int x, int y) { sim_->send("press " + std::to_string(x) + " " + std::to_string(y)); };
        r.release = [this] { sim_->send("release"); };
        r.let_go = [this] { return !equip_.nova().obert(); };
        return r;
      case run::Entrada::Joystick:
        if (!pad_.ok()) return missing(std::string("SDL could not attach a virtual joystick: ") + SDL_GetError());
        pad_.rest();
        r.port = 7;
        // Only the eight squares around the centre exist: the right one is pressed.
        r.press = [this](int, int) { pad_.axes(32767, 0); };
        r.release = [this] { pad_.rest(); };
        return r;
      case run::Entrada::Camera:
        return missing("the camera is walked on a video by TrackerVideo.TheLibraryAndTheSamplerTurnTheVideoIntoTemplatePoints");
    }
    return missing("no interface for this kind");
  }

  // The program's two timers, until the reading is pressed (or not) or five seconds pass.
  run::Lectura read_until(bool pressed) {
    QElapsedTimer t;
    t.start();
    run::Lectura l;
    do {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      poller_.tick_timer3();
      l = poller_.llegeix_posicio();
    } while ((l.resultat != 0) != pressed && t.elapsed() < 5000);
    return l;
  }

  std::string ini() const { return dir_ + "/PADIX.INI"; }

  std::string dir_;
  EvdevNodes nodes_;
  std::vector<int> added_;
  std::unique_ptr<x11test::NovaSimulator> sim_;
  platform::SdlJoystick sdl_{true};  // before the pad: it starts SDL's joystick subsystem
  testsupport::VirtualPad pad_;
  platform::fake::FakePlatform fp_;
  platform::QtSerialPort serial_;
  app::QtClock clock_;
  platform::Platform platform_{fp_.keys,     fp_.pointer,  fp_.clipboard, fp_.pictures, fp_.processes,
                               fp_.sound,    fp_.speech,   sdl_,          serial_,      fp_.capture,
                               fp_.profiles, fp_.registry, fp_.dialogs,   clock_,       fp_.beep,     fp_.paths};
  app::EquipDispositius equip_{platform_};
  TemplateModel model_{fp_.beep};
  Engine engine_{fp_.platform, model_};
  run::testing::RecordingWindow window_;
  run::Dispositius devices_;
  run::Poller poller_{engine_, devices_, window_};
};

TEST_F(DriverTable, EveryModelOpensReadsTheSquareItIsPressedOnAndCloses) {
  for (run::DriverModel* d : run::drivers_integrats()) {
    const std::string model = d->model();
    SCOPED_TRACE(model);
    Rig r = rig(d->entrada());
    if (!r.missing.empty()) {
      std::printf("[ SKIPPED  ] %s: %s\n", model.c_str(), r.missing.c_str());
      continue;
    }
    equip_.prepara(ini());
    poller_.model = model;
    ASSERT_TRUE(run::inicia_dispositiu(devices_, model, r.port, r.retard)) << "not found on its interface";
    EXPECT_TRUE(run::consulta_port(devices_, model, r.port).has_value());

    EXPECT_EQ(read_until(false).resultat, 0) << "pressed before anything was touched";
    r.press(100, 60);
    const run::Lectura l = read_until(true);
    EXPECT_NE(l.resultat, 0) << "the press was not read";
    EXPECT_LE(std::abs(l.punt.x - 100), 1) << l.punt.x << "," << l.punt.y;
    EXPECT_LE(std::abs(l.punt.y - 60), 1) << l.punt.x << "," << l.punt.y;
    r.release();
    EXPECT_EQ(read_until(false).resultat, 0) << "still pressed after the release";

    run::tanca_dispositiu(devices_, model);
    EXPECT_TRUE(r.let_go()) << "the device is still held after closing";
  }
}

}  // namespace
}  // namespace padix
