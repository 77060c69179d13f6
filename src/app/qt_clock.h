#pragma once
// Time, sleeping and the event pump of the Qt program; the beep of the X server.
#include <QApplication>
#include <QCoreApplication>
#include <QTime>
#include <chrono>
#include <thread>

#include "platform/beep.h"
#include "platform/clock.h"

namespace padix::app {

class QtClock : public platform::Clock {
 public:
  std::int64_t now_ms() override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  }
  double seconds_since_midnight() override {
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
  }
  void sleep_ms(int ms) override {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }
  void process_events() override { QCoreApplication::processEvents(); }
};

class QtBeep : public platform::Beep {
 public:
  void beep() override { QApplication::beep(); }
};

}  // namespace padix::app
