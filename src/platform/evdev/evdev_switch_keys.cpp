// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "platform/evdev/evdev_switch_keys.h"

#include <fcntl.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>

#include "platform/evdev/key_codes.h"

namespace padix::platform::evdev {

namespace {

bool has_key(int fd, int code) {
  unsigned char bits[KEY_MAX / 8 + 1] = {};
  if (ioctl(fd, EVIOCGBIT(EV_KEY, sizeof bits), bits) < 0) return false;
  return (bits[code / 8] >> (code % 8)) & 1;
}

}  // namespace

EvdevSwitchKeys::~EvdevSwitchKeys() { give_back(); }

bool EvdevSwitchKeys::take(const std::vector<SwitchKey>& keys) {
  give_back();
  why_.clear();
  std::map<int, int> codes;
  for (const SwitchKey& k : keys) {
    const auto code = evdev_key_code(k.key);
    if (!code) {
      why_ = "a switch key no input device sends";
      return false;
    }
    codes[*code] = k.number;
  }
  const int fd = ::open(node_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    why_ = node_ + ": " + std::strerror(errno);
    return false;
  }
  for (const auto& [code, number] : codes)
    if (!has_key(fd, code)) {
      why_ = node_ + " has no key " + std::to_string(code);
      ::close(fd);
      return false;
    }
  // Busy means another program holds the grab and would get the presses first. A node that
  // cannot be grabbed at all (not a kernel evdev node) is still read.
  grabbed_ = ioctl(fd, EVIOCGRAB, 1) == 0;
  if (!grabbed_ && errno == EBUSY) {
    why_ = node_ + ": another program holds it";
    ::close(fd);
    return false;
  }
  fd_ = fd;
  decoder_ = SwitchDecoder(codes);
  return true;
}

void EvdevSwitchKeys::give_back() {
  if (fd_ < 0) return;
  if (grabbed_) ioctl(fd_, EVIOCGRAB, 0);
  grabbed_ = false;
  ::close(fd_);
  fd_ = -1;
}

std::vector<SwitchEvent> EvdevSwitchKeys::events() {
  std::vector<SwitchEvent> out;
  if (fd_ < 0) return out;
  input_event buf[64];
  for (;;) {
    const ssize_t n = ::read(fd_, buf, sizeof buf);
    if (n <= 0) {
      // Unplugged: the switches are gone until they are taken again.
      if (n < 0 && errno == ENODEV) give_back();
      break;
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(n) / sizeof(input_event); ++i) {
      const input_event& e = buf[i];
      const std::int64_t ms = static_cast<std::int64_t>(e.input_event_sec) * 1000 + e.input_event_usec / 1000;
      if (const auto ev = decoder_.feed({e.type, e.code, e.value}, ms)) out.push_back(*ev);
    }
  }
  return out;
}

}  // namespace padix::platform::evdev
