// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Turns a Linux input event stream (touch tablet, touch screen or pen tablet) into presses.
// Plain C++ on the kernel's event codes, so recorded streams test it without a device.
#include <cstdint>

namespace padix::devices {

struct InputEvent {
  std::uint16_t type = 0;
  std::uint16_t code = 0;
  std::int32_t value = 0;
};

// An absolute axis as the kernel describes it.
struct AxisRange {
  std::int32_t minimum = 0;
  std::int32_t maximum = 0;
  bool usable() const { return maximum > minimum; }
};

// A raw axis value scaled onto 0..span, rounded to the nearest and clamped. A range of zero
// width gives 0, which the program reads as no press.
std::int32_t scale_axis(std::int32_t raw, AxisRange range, std::int32_t span);

struct Reading {
  bool pressed = false;
  std::int32_t x = 0, y = 0;  // raw axis values
};

class EventDecoder {
 public:
  EventDecoder(AxisRange x, AxisRange y) : x_range_(x), y_range_(y) {}

  // One event; a frame takes effect at its SYN_REPORT. After SYN_DROPPED everything up to the
  // next SYN_REPORT is discarded (libevdev then replays the device's state).
  void feed(const InputEvent& e);

  // The press as of now. A tap that began and ended since the previous call is reported once,
  // pressed at the place where it touched, so a tap shorter than one poll is not lost.
  Reading take();

  // libevdev replays the device's state after the kernel dropped events: the frame in
  // progress is discarded and the replayed events are fed as a frame of their own.
  void resync() { pending_ = committed_; dropping_ = false; }

  // The device went away: released, nothing latched.
  void reset();

  AxisRange x_range() const { return x_range_; }
  AxisRange y_range() const { return y_range_; }
  bool pressed() const { return committed_.pressed; }

 private:
  void commit();

  AxisRange x_range_, y_range_;
  Reading pending_, committed_;
  bool dropping_ = false;
  bool has_xy_ = false;       // the stream carries ABS_X / ABS_Y (else the multi-touch slots)
  std::int32_t slot_ = 0;
  // Multi-touch slots: the first finger down is followed until it lifts.
  bool tracking_ = false;     // the stream numbers its fingers (ABS_MT_TRACKING_ID)
  std::int32_t followed_ = -1;  // the followed finger's slot, -1 while none is down
  bool latched_ = false;
  Reading latch_;
};

}  // namespace padix::devices
