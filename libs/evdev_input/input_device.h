// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Absolute-axis input devices (touch tablets, touch screens, pen tablets) read through
// libevdev, shared by the two tablet libraries.
#include <cstdint>
#include <string>
#include <vector>

#include "devices/evdev/event_decoder.h"

struct libevdev;

namespace padix::evdev {

enum class Kind { Touch, Pen };

// Event nodes of the devices of a kind, in number order (event2 before event10). When
// tty_name is given, only devices attached to that serial line (serial touch controllers
// reach the kernel through inputattach) are listed. Touch screens (devices that drive the
// display: INPUT_PROP_DIRECT) are listed only when asked for.
std::vector<std::string> find_devices(Kind kind, const std::string& tty_name = {},
                                      bool screens = false);

// What tells one device from another across unplugging: its name and USB (or other bus) ID.
struct Identity {
  std::string name;
  int bus = 0, vendor = 0, product = 0;
  friend bool operator==(const Identity&, const Identity&) = default;
};
// The identity of the device at node; empty name when it cannot be read.
Identity identity_of(const std::string& node);

// The device the user chose (PADIX.INI, [Padix] Dispositiu): its name, or a node path such as
// /dev/input/by-id/usb-...-event-if00. Matched among the devices of a kind, screens included.
std::string find_chosen(Kind kind, const std::string& chosen);

class InputDevice {
 public:
  InputDevice() = default;
  ~InputDevice() { close(); }
  InputDevice(const InputDevice&) = delete;
  InputDevice& operator=(const InputDevice&) = delete;

  // Opens node when it is a device of this kind with usable axes. A tablet that is not the
  // screen itself, or any device the user chose, is grabbed, so its presses do not also move
  // the desktop pointer.
  bool open(const std::string& node, Kind kind, bool chosen = false);
  void close();
  bool is_open() const { return dev_ != nullptr; }
  const std::string& node() const { return node_; }

  // Takes every pending event; false when the device has gone (it is then closed).
  bool poll();
  // The press as of now (see EventDecoder::take), axes scaled onto 0..span.
  bool take(std::int32_t span, std::int32_t& x, std::int32_t& y);

 private:
  libevdev* dev_ = nullptr;
  int fd_ = -1;
  std::string node_;
  devices::EventDecoder decoder_{{}, {}};
};

// Keeps one device of a kind open across calls: found again when it was unplugged and comes
// back, looked for at most once a second.
class DeviceSlot {
 public:
  // Which device to look for: the one chosen by name or path when given, else the index-th
  // of the list (1-based). The device opened is followed by its identity: unplugged, it is
  // waited for, and no other device takes its place.
  bool find(Kind kind, const std::string& tty_name, int index, const std::string& chosen = {});
  // Reads the current press; retries a lost device.
  bool read(std::int32_t span, std::int32_t& x, std::int32_t& y);
  bool is_open() const { return device_.is_open(); }
  void close();

 private:
  bool reopen();

  InputDevice device_;
  bool wanted_ = false;
  Kind kind_ = Kind::Touch;
  std::string tty_;
  int index_ = 1;
  std::string chosen_;
  Identity followed_;  // the device opened, once one was
  std::int64_t last_try_ms_ = 0;
};

}  // namespace padix::evdev
