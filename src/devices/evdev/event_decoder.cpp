// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "devices/evdev/event_decoder.h"

#include <linux/input-event-codes.h>

#include <algorithm>
#include <cmath>

namespace padix::devices {

std::int32_t scale_axis(std::int32_t raw, AxisRange range, std::int32_t span) {
  if (!range.usable()) return 0;
  const double width = static_cast<double>(range.maximum) - range.minimum;
  const double v = std::round((static_cast<double>(raw) - range.minimum) * span / width);
  return static_cast<std::int32_t>(std::clamp(v, 0.0, static_cast<double>(span)));
}

void EventDecoder::feed(const InputEvent& e) {
  if (e.type == EV_SYN) {
    if (e.code == SYN_DROPPED) {
      dropping_ = true;
      pending_ = committed_;
    } else if (e.code == SYN_REPORT) {
      if (dropping_) {
        dropping_ = false;
        pending_ = committed_;
      } else {
        commit();
      }
    }
    return;
  }
  if (dropping_) return;
  // A multi-touch-only stream: the followed finger's slot gives the point and the press.
  const bool by_finger = tracking_ && !has_xy_;
  const std::int32_t slot_read = tracking_ ? followed_ : 0;
  if (e.type == EV_KEY && e.code == BTN_TOUCH) {
    if (!by_finger) pending_.pressed = e.value != 0;
  } else if (e.type == EV_ABS) {
    switch (e.code) {
      case ABS_X: has_xy_ = true; pending_.x = e.value; break;
      case ABS_Y: has_xy_ = true; pending_.y = e.value; break;
      case ABS_MT_SLOT: slot_ = e.value; break;
      case ABS_MT_TRACKING_ID:
        tracking_ = true;
        if (e.value >= 0 && followed_ < 0) {
          followed_ = slot_;
        } else if (e.value < 0 && slot_ == followed_) {
          followed_ = -1;  // its lift is the release, whatever other fingers still touch
        }
        if (!has_xy_) pending_.pressed = followed_ >= 0;
        break;
      case ABS_MT_POSITION_X: if (!has_xy_ && slot_ == slot_read) pending_.x = e.value; break;
      case ABS_MT_POSITION_Y: if (!has_xy_ && slot_ == slot_read) pending_.y = e.value; break;
      default: break;
    }
  }
}

void EventDecoder::commit() {
  // A touch that starts and ends between two polls is kept for the next one.
  if (pending_.pressed) {
    latched_ = true;
    latch_ = pending_;
  }
  committed_ = pending_;
}

Reading EventDecoder::take() {
  if (committed_.pressed) {
    latched_ = false;
    return committed_;
  }
  if (latched_) {
    latched_ = false;
    return latch_;
  }
  return {false, committed_.x, committed_.y};
}

void EventDecoder::reset() {
  pending_ = committed_ = latch_ = {};
  followed_ = -1;
  latched_ = false;
  dropping_ = false;
}

}  // namespace padix::devices
