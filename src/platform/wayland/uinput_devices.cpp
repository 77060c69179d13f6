// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "platform/wayland/uinput_devices.h"

#include <fcntl.h>
#include <linux/input.h>
#include <linux/uinput.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "platform/evdev/key_codes.h"
#include "platform/wayland/own_keymap.h"

namespace padix::platform::wayland {

namespace {

constexpr int kShift = KEY_LEFTSHIFT, kAltGr = KEY_RIGHTALT;

int open_uinput(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error(path + ": " + std::strerror(errno));
  return fd;
}

void create(int fd, const char* name) {
  uinput_setup setup{};
  setup.id.bustype = BUS_VIRTUAL;
  setup.id.vendor = 0x1209;
  setup.id.product = 0x0d1c;
  std::snprintf(setup.name, sizeof setup.name, "%s", name);
  if (::ioctl(fd, UI_DEV_SETUP, &setup) < 0 || ::ioctl(fd, UI_DEV_CREATE) < 0) {
    const std::string why = std::strerror(errno);
    ::close(fd);
    throw std::runtime_error(std::string("uinput: ") + why);
  }
}

}  // namespace

std::unique_ptr<UinputDevice> UinputDevice::keyboard(const std::string& path) {
  const int fd = open_uinput(path);
  ::ioctl(fd, UI_SET_EVBIT, EV_KEY);
  for (int k = KEY_ESC; k <= KEY_MICMUTE; ++k) ::ioctl(fd, UI_SET_KEYBIT, k);
  create(fd, "Padix keyboard");
  return std::unique_ptr<UinputDevice>(new UinputDevice(fd));
}

std::unique_ptr<UinputDevice> UinputDevice::pointer(int width, int height, const std::string& path) {
  const int fd = open_uinput(path);
  ::ioctl(fd, UI_SET_EVBIT, EV_KEY);
  ::ioctl(fd, UI_SET_KEYBIT, BTN_LEFT);
  ::ioctl(fd, UI_SET_KEYBIT, BTN_RIGHT);
  ::ioctl(fd, UI_SET_EVBIT, EV_ABS);
  ::ioctl(fd, UI_SET_PROPBIT, INPUT_PROP_POINTER);
  for (int axis : {ABS_X, ABS_Y}) {
    uinput_abs_setup abs{};
    abs.code = static_cast<__u16>(axis);
    abs.absinfo.maximum = std::max(1, (axis == ABS_X ? width : height) - 1);
    ::ioctl(fd, UI_ABS_SETUP, &abs);
  }
  create(fd, "Padix pointer");
  return std::unique_ptr<UinputDevice>(new UinputDevice(fd));
}

UinputDevice::~UinputDevice() {
  ::ioctl(fd_, UI_DEV_DESTROY);
  ::close(fd_);
}

bool UinputDevice::send(int type, int code, int value) {
  input_event ev{};
  ev.type = static_cast<__u16>(type);
  ev.code = static_cast<__u16>(code);
  ev.value = value;
  return ::write(fd_, &ev, sizeof ev) == static_cast<ssize_t>(sizeof ev);
}

bool UinputDevice::sync() { return send(EV_SYN, SYN_REPORT, 0); }

UinputKeys::UinputKeys(const LayoutNames& layout, const std::string& path)
    : dev_(UinputDevice::keyboard(path)), layout_(layout) {
  if (!layout_.ok()) throw std::runtime_error("the keyboard layout " + layout.layout + " cannot be read");
}

UinputKeys::~UinputKeys() = default;

void UinputKeys::tap(const LayoutKeys::Press& p, bool shift_held) {
  const bool add_shift = p.shift && !shift_held;
  if (add_shift) dev_->send(EV_KEY, kShift, 1);
  if (p.level3) dev_->send(EV_KEY, kAltGr, 1);
  if (add_shift || p.level3) dev_->sync();
  dev_->send(EV_KEY, static_cast<int>(p.code), 1);
  dev_->sync();
  dev_->send(EV_KEY, static_cast<int>(p.code), 0);
  dev_->sync();
  if (p.level3) dev_->send(EV_KEY, kAltGr, 0);
  if (add_shift) dev_->send(EV_KEY, kShift, 0);
  if (add_shift || p.level3) dev_->sync();
}

bool UinputKeys::send_keys(const std::vector<KeyStroke>& strokes) {
  bool all = true;
  std::vector<int> down;
  for (const KeyStroke& s : strokes) {
    if (s.kind == KeyStroke::Kind::Char) {
      const bool shift_held = std::find(down.begin(), down.end(), kShift) != down.end();
      const auto presses = layout_.presses_for(s.ch);
      if (presses.empty()) all = false;
      for (const auto& p : presses) tap(p, shift_held);
      continue;
    }
    const int code = evdev::kernel_key_code(s.key);
    const bool press = s.kind == KeyStroke::Kind::Down;
    dev_->send(EV_KEY, code, press ? 1 : 0);
    dev_->sync();
    if (press) down.push_back(code);
    else std::erase(down, code);
  }
  for (auto it = down.rbegin(); it != down.rend(); ++it) dev_->send(EV_KEY, *it, 0);
  if (!down.empty()) dev_->sync();
  return all;
}

UinputPointer::UinputPointer(int width, int height, const std::string& path)
    : dev_(UinputDevice::pointer(width, height, path)), width_(width), height_(height), at_{width / 2, height / 2} {}

void UinputPointer::move_to(Point p) {
  at_ = {std::clamp(p.x, 0, std::max(0, width_ - 1)), std::clamp(p.y, 0, std::max(0, height_ - 1))};
  dev_->send(EV_ABS, ABS_X, at_.x);
  dev_->send(EV_ABS, ABS_Y, at_.y);
  dev_->sync();
}

void UinputPointer::button(MouseButton b, bool down) {
  dev_->send(EV_KEY, b == MouseButton::Left ? BTN_LEFT : BTN_RIGHT, down ? 1 : 0);
  dev_->sync();
}

}  // namespace padix::platform::wayland
