// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// A run loop over the fake platform: a scripted device, a window that records what it is told.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "actions/engine.h"
#include "actions/execute_text.h"
#include "platform/fake/fake_platform.h"
#include "run/devices.h"
#include "run/poller.h"
#include "run/run_mode.h"
#include "run/window.h"

namespace padix::run::testing {

// A device whose readings the test sets before each tick.
class ScriptedDevice : public Dispositiu {
 public:
  bool inicia(i16 port, std::int32_t retard) override {
    opened_port = port;
    opened_delay = retard;
    return present;
  }
  void finalitza() override { ++closes; }
  std::int32_t llegeix_tauleta(std::int32_t& x, std::int32_t& y) override {
    x = px;
    y = py;
    return result;
  }
  std::int32_t port_tauleta() override { return 2; }
  std::int32_t lee_tabla(std::int32_t& x, std::int32_t& y) override {
    x = px;
    y = py;
    return result;
  }
  std::string direccions_ball() override { return pad; }
  std::int32_t obtenir_posicio(i16& y, i16& x) override {
    y = static_cast<i16>(py);
    x = static_cast<i16>(px);
    return result;
  }

  void press(int x, int y) { px = x, py = y, result = 1; }
  void release() { px = py = 0, result = 0; }

  bool present = true;
  std::int32_t px = 0, py = 0, result = 0;
  std::string pad;
  i16 opened_port = -99;
  std::int32_t opened_delay = -99;
  int closes = 0;
};

class RecordingWindow : public Finestra {
 public:
  bool panell_execucio_visible() override { return run_panel; }
  void cursor_espera() override { hourglass = true; }
  void cursor_normal() override { hourglass = false; }
  int eina() override { return tool; }
  void selecciona_fletxa() override { tool = 0; }
  bool dibuixant() override { return drawing; }
  void dibuixa_area(i16 x, i16 y, int fase) override {
    steps.push_back({x, y, fase});
    if (fase == 0) drawing = true;
    if (fase == 2) drawing = false;
  }
  void temporitzadors(const Temporitzador& t1, const Temporitzador& t3) override {
    timer1 = t1;
    timer3 = t3;
  }
  void estat_tauleta(bool on, const std::optional<std::string>& label) override {
    tablet_on = on;
    if (label) status = *label;
  }
  void entra_mode_pantalla() override {
    run_panel = true;
    ++entered;
  }
  void surt_mode_pantalla() override { run_panel = false; }
  void actualitza_tauleta_virtual() override {}
  void minimitza() override { minimised = true; }
  void titol(const std::string& c) override { title = c; }

  struct Step {
    i16 x, y;
    int phase;
    friend bool operator==(const Step&, const Step&) = default;
  };
  bool run_panel = false, hourglass = false, drawing = false, tablet_on = false;
  bool minimised = false;
  int tool = 0, entered = 0;
  std::vector<Step> steps;
  Temporitzador timer1, timer3;
  std::string status, title;
};

struct RunFixture {
  RunFixture() {
    devices.registra("ZETA", std::unique_ptr<Dispositiu>(device_ptr));
    poller.model = "ZETA";
    poller.activa = [this] { activa_area(engine); };
    target = fp.keys.add_window("Target");
    engine.state.finestra_destinacio = target;
    engine.state.dispositiu_present = true;
  }
  // Area on page 1 whose text types `text`.
  void add_area(int x0, int y0, int x1, int y1, const std::string& text, i16 repeat = 0) {
    AreaRecord a;
    a.x0 = static_cast<i16>(x0), a.y0 = static_cast<i16>(y0);
    a.x1 = static_cast<i16>(x1), a.y1 = static_cast<i16>(y1);
    a.text = text;
    a.repeat = repeat;
    model.afegeix_area(a);
  }
  std::string typed() const { return fp.keys.typed_text(target); }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) poller.tick_timer1();
  }

  platform::fake::FakePlatform fp;
  TemplateModel model{fp.beep};
  Engine engine{fp.platform, model};
  ScriptedDevice* device_ptr = new ScriptedDevice;
  ScriptedDevice& device = *device_ptr;
  Dispositius devices;
  RecordingWindow window;
  Poller poller{engine, devices, window};
  platform::WindowId target = 0;
};

}  // namespace padix::run::testing
