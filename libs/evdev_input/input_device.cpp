// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "input_device.h"

#include <dirent.h>
#include <fcntl.h>
#include <libevdev/libevdev.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace padix::evdev {

namespace {

int event_number(const std::string& name) {
  return std::atoi(name.c_str() + std::strlen("event"));
}

// PADIX_INPUT_DIR stands in for /dev/input where tests serve device nodes of their own.
std::string input_dir() {
  const char* dir = std::getenv("PADIX_INPUT_DIR");
  return dir && *dir ? dir : "/dev/input";
}

std::vector<std::string> event_nodes() {
  std::vector<std::string> names;
  if (DIR* d = ::opendir(input_dir().c_str())) {
    while (dirent* e = ::readdir(d))
      if (std::strncmp(e->d_name, "event", 5) == 0) names.emplace_back(e->d_name);
    ::closedir(d);
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return event_number(a) < event_number(b);
  });
  return names;
}

bool has_xy(libevdev* dev) {
  return (libevdev_has_event_code(dev, EV_ABS, ABS_X) && libevdev_has_event_code(dev, EV_ABS, ABS_Y)) ||
         (libevdev_has_event_code(dev, EV_ABS, ABS_MT_POSITION_X) &&
          libevdev_has_event_code(dev, EV_ABS, ABS_MT_POSITION_Y));
}

bool is_kind(libevdev* dev, Kind kind) {
  // Multi-touch-only devices tell a touch by their finger numbers, not by a touch button.
  const bool touches = libevdev_has_event_code(dev, EV_KEY, BTN_TOUCH) ||
                       libevdev_has_event_code(dev, EV_ABS, ABS_MT_TRACKING_ID);
  if (!has_xy(dev) || !touches) return false;
  const bool pen = libevdev_has_event_code(dev, EV_KEY, BTN_TOOL_PEN);
  if (kind == Kind::Pen) return pen;
  // A laptop's touchpad (a finger tool on a surface that is not the screen) is the user's
  // pointer, never a tablet to grab; udev tells them apart the same way.
  const bool touchpad = libevdev_has_event_code(dev, EV_KEY, BTN_TOOL_FINGER) &&
                        !libevdev_has_property(dev, INPUT_PROP_DIRECT);
  return !pen && !touchpad;
}

devices::AxisRange range(libevdev* dev, unsigned code, unsigned mt_code) {
  const input_absinfo* a = libevdev_get_abs_info(dev, code);
  if (!a) a = libevdev_get_abs_info(dev, mt_code);
  return a ? devices::AxisRange{a->minimum, a->maximum} : devices::AxisRange{};
}

// The serial line a device hangs from, if any: its sysfs path runs through ".../tty/NAME/".
bool on_tty(const std::string& event_name, const std::string& tty_name) {
  char real[PATH_MAX];
  const std::string link = "/sys/class/input/" + event_name;
  if (!::realpath(link.c_str(), real)) return false;
  return std::string(real).find("/tty/" + tty_name + "/") != std::string::npos;
}

std::int64_t now_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Calls f with the device at node opened for reading; false when it cannot be.
template <typename F>
bool with_device(const std::string& node, F f) {
  const int fd = ::open(node.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;  // no right to read it: the program says so itself
  libevdev* dev = nullptr;
  const bool ok = libevdev_new_from_fd(fd, &dev) == 0;
  if (ok) {
    f(dev);
    libevdev_free(dev);
  }
  ::close(fd);
  return ok;
}

Identity identity(libevdev* dev) {
  const char* name = libevdev_get_name(dev);
  return {name ? name : "", libevdev_get_id_bustype(dev), libevdev_get_id_vendor(dev),
          libevdev_get_id_product(dev)};
}

// A touch screen drives the display under it: taking it would take the desktop's touch.
bool is_screen(libevdev* dev) { return libevdev_has_property(dev, INPUT_PROP_DIRECT); }

std::string real_path(const std::string& path) {
  char real[PATH_MAX];
  return ::realpath(path.c_str(), real) ? std::string(real) : path;
}

}  // namespace

std::vector<std::string> find_devices(Kind kind, const std::string& tty_name, bool screens) {
  std::vector<std::string> out;
  for (const std::string& name : event_nodes()) {
    if (!tty_name.empty() && !on_tty(name, tty_name)) continue;
    const std::string node = input_dir() + "/" + name;
    with_device(node, [&](libevdev* dev) {
      if (is_kind(dev, kind) && (screens || !is_screen(dev))) out.push_back(node);
    });
  }
  return out;
}

Identity identity_of(const std::string& node) {
  Identity id;
  with_device(node, [&](libevdev* dev) { id = identity(dev); });
  return id;
}

std::string find_chosen(Kind kind, const std::string& chosen) {
  if (chosen.empty()) return {};
  const std::string wanted = real_path(chosen);
  for (const std::string& node : find_devices(kind, {}, true)) {
    if (real_path(node) == wanted || identity_of(node).name == chosen) return node;
  }
  return {};
}

bool InputDevice::open(const std::string& node, Kind kind, bool chosen) {
  close();
  const int fd = ::open(node.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  libevdev* dev = nullptr;
  if (libevdev_new_from_fd(fd, &dev) != 0) {
    ::close(fd);
    return false;
  }
  const devices::AxisRange x = range(dev, ABS_X, ABS_MT_POSITION_X);
  const devices::AxisRange y = range(dev, ABS_Y, ABS_MT_POSITION_Y);
  // An axis of zero width cannot be scaled onto the overlay.
  if (!is_kind(dev, kind) || !x.usable() || !y.usable()) {
    libevdev_free(dev);
    ::close(fd);
    return false;
  }
  if (chosen || !is_screen(dev)) libevdev_grab(dev, LIBEVDEV_GRAB);
  dev_ = dev;
  fd_ = fd;
  node_ = node;
  decoder_ = devices::EventDecoder(x, y);
  return true;
}

void InputDevice::close() {
  if (dev_) {
    libevdev_grab(dev_, LIBEVDEV_UNGRAB);
    libevdev_free(dev_);
    dev_ = nullptr;
  }
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  decoder_.reset();
}

bool InputDevice::poll() {
  if (!dev_) return false;
  unsigned flags = LIBEVDEV_READ_FLAG_NORMAL;
  // Bounded: a device that floods events cannot hold the caller.
  for (int n = 0; n < 4096; ++n) {
    input_event ev{};
    const int rc = libevdev_next_event(dev_, flags, &ev);
    if (rc == LIBEVDEV_READ_STATUS_SYNC) {
      if (flags == LIBEVDEV_READ_FLAG_NORMAL) {
        decoder_.resync();  // ev is the SYN_DROPPED itself
        flags = LIBEVDEV_READ_FLAG_SYNC;
      } else {
        decoder_.feed({ev.type, ev.code, ev.value});
      }
      continue;
    }
    if (rc == LIBEVDEV_READ_STATUS_SUCCESS) {
      decoder_.feed({ev.type, ev.code, ev.value});
      continue;
    }
    if (rc == -EAGAIN) {
      if (flags == LIBEVDEV_READ_FLAG_SYNC) {
        flags = LIBEVDEV_READ_FLAG_NORMAL;
        continue;
      }
      return true;
    }
    // -ENODEV: unplugged; anything else is as good as gone.
    close();
    return false;
  }
  return true;
}

bool InputDevice::take(std::int32_t span, std::int32_t& x, std::int32_t& y) {
  const devices::Reading r = decoder_.take();
  x = devices::scale_axis(r.x, decoder_.x_range(), span);
  y = devices::scale_axis(r.y, decoder_.y_range(), span);
  return r.pressed;
}

bool DeviceSlot::find(Kind kind, const std::string& tty_name, int index, const std::string& chosen) {
  wanted_ = true;
  kind_ = kind;
  tty_ = tty_name;
  index_ = index;
  chosen_ = chosen;
  followed_ = {};
  last_try_ms_ = now_ms();
  return reopen();
}

bool DeviceSlot::reopen() {
  std::string node;
  if (!followed_.name.empty()) {
    // The device opened before, wherever it comes back; never another one in its place.
    for (const std::string& n : find_devices(kind_, tty_, !chosen_.empty()))
      if (identity_of(n) == followed_) {
        node = n;
        break;
      }
  } else if (!chosen_.empty()) {
    node = find_chosen(kind_, chosen_);
  } else {
    const auto nodes = find_devices(kind_, tty_);
    if (index_ >= 1 && static_cast<std::size_t>(index_) <= nodes.size())
      node = nodes[static_cast<std::size_t>(index_ - 1)];
  }
  if (node.empty() || !device_.open(node, kind_, !chosen_.empty())) return false;
  followed_ = identity_of(node);
  return true;
}

bool DeviceSlot::read(std::int32_t span, std::int32_t& x, std::int32_t& y) {
  x = y = 0;
  if (!device_.is_open()) {
    if (!wanted_ || now_ms() - last_try_ms_ < 1000) return false;
    last_try_ms_ = now_ms();
    if (!reopen()) return false;
  }
  if (!device_.poll()) return false;
  const bool pressed = device_.take(span, x, y);
  if (!pressed) x = y = 0;
  return pressed;
}

void DeviceSlot::close() {
  wanted_ = false;
  device_.close();
}

}  // namespace padix::evdev
