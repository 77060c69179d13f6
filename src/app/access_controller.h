// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Dwell and switch scanning on the on-screen tablet: the timers, the switches, the highlight
// and its spoken cues. The rules live in src/access; this only feeds them events and time and
// draws what they decide.
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "access/joystick_switches.h"
#include "access/scanner.h"
#include "access/settings.h"
#include "access/switch_filter.h"
#include "access/switch_names.h"
#include "actions/engine.h"
#include "platform/switch_keys.h"
#include "run/poller.h"

class QSocketNotifier;
class QTimer;

namespace padix::app {

class OverlayPicture;
class RunWindow;

// Makes the switch-key backend for the settings; null when none can be had.
using SwitchKeysFactory = std::function<std::unique_ptr<platform::SwitchKeys>(const access::Settings&)>;

class AccessController : public QObject {
  Q_OBJECT
 public:
  AccessController(QObject* parent, Engine& engine, run::Poller& poller, RunWindow& run_window,
                   OverlayPicture* tablet);
  ~AccessController() override;

  void set_switch_keys_factory(SwitchKeysFactory f) { factory_ = std::move(f); }
  // New settings: taken at once, also in the middle of run mode.
  void configure(const access::Settings& s);
  const access::Settings& settings() const { return s_; }

  // A click on the sheet: true when it was a switch press and must not press the area under it.
  bool sheet_clicked();
  // What the user is told when the switches could not be set up; empty when all is well.
  const std::string& problem() const { return problem_; }
  // Where that is shown.
  std::function<void(const std::string&)> on_problem;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void start();
  void stop();
  void take_switches();
  void give_back_switches();
  void read_switch_keys();
  void poll_joystick();
  void switch_change(int n, bool down, std::int64_t when = -1);
  void press(int n);
  void step();
  void arm_step();
  void show_highlight();
  void choose(const access::Choice& c);
  void restart_scan();
  void dwell_tick();
  // The pointer over the tablet, in the tablet's coordinates.
  void pointer_at(QPointF widget_pos);
  void trace(const std::string& line);

  Engine& e_;
  run::Poller& poller_;
  RunWindow& run_window_;
  OverlayPicture* tablet_;  // owned by the window, which outlives this
  access::Settings s_;
  std::optional<access::Scanner> scanner_;
  access::SwitchFilter filter_{100};
  std::optional<access::SwitchSource> sources_[2];
  SwitchKeysFactory factory_;
  std::unique_ptr<platform::SwitchKeys> keys_;
  QSocketNotifier* notifier_ = nullptr;
  QTimer* step_timer_ = nullptr;
  QTimer* dwell_timer_ = nullptr;
  QTimer* joystick_timer_ = nullptr;
  access::JoystickSwitches joystick_switches_;
  bool running_ = false;
  bool waiting_speech_ = false;  // a due step held back while its cue is spoken
  std::string problem_;
  std::string trace_path_;
  std::string last_cue_;
  int dwell_area_ = 0;
  std::optional<QPointF> last_over_;  // the pointer's last place over the tablet  // the area the resting pointer is filling, as last traced
};

}  // namespace padix::app
