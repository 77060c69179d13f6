// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The last way to type and point on a Wayland desktop that offers neither a virtual keyboard
// nor the remote-desktop portal: virtual input devices of the kernel (/dev/uinput, open to the
// seat's user through data/udev/70-padix-uinput.rules). Keys go through the user's own layout,
// so only characters it can type are typed; windows are not known, keys go to the focused one.
#include <memory>
#include <string>

#include "platform/keys_windows.h"
#include "platform/pointer.h"
#include "platform/wayland/layout_keys.h"

namespace padix::platform::wayland {

// A kernel input device made through uinput; writes events to it.
class UinputDevice {
 public:
  // Opens `path` and makes a keyboard (every key) or an absolute pointer of `width` x `height`.
  // Throws std::runtime_error when it cannot.
  static std::unique_ptr<UinputDevice> keyboard(const std::string& path = "/dev/uinput");
  static std::unique_ptr<UinputDevice> pointer(int width, int height, const std::string& path = "/dev/uinput");
  ~UinputDevice();
  UinputDevice(const UinputDevice&) = delete;
  UinputDevice& operator=(const UinputDevice&) = delete;

  bool send(int type, int code, int value);
  bool sync();

 private:
  explicit UinputDevice(int fd) : fd_(fd) {}
  int fd_;
};

class UinputKeys final : public KeysAndWindows {
 public:
  // Throws std::runtime_error when the device cannot be made or the layout compiled.
  explicit UinputKeys(const LayoutNames& layout, const std::string& path = "/dev/uinput");
  ~UinputKeys() override;

  // Windows are not known here: titles are empty and activation leaves the focus where it is.
  std::string window_title(WindowId) override { return {}; }
  bool activate_by_title(const std::string&) override { return true; }
  // False when a character the layout cannot type was left out.
  bool send_keys(const std::vector<KeyStroke>& strokes) override;
  std::vector<WindowInfo> top_level_windows() override { return {}; }
  std::optional<Rect> outer_rect(WindowId) override { return std::nullopt; }
  WindowId foreground_window() override { return kNoWindow; }
  bool focus_window(WindowId) override { return false; }
  bool restore_window(WindowId) override { return false; }
  bool window_command(WindowId, WindowCommand) override { return false; }
  bool follows_windows() const override { return false; }

 private:
  void tap(const LayoutKeys::Press& p, bool shift_held);
  std::unique_ptr<UinputDevice> dev_;
  LayoutKeys layout_;
};

class UinputPointer final : public Pointer {
 public:
  UinputPointer(int width, int height, const std::string& path = "/dev/uinput");
  Point position() override { return at_; }
  Point screen_size() override { return {width_, height_}; }
  void move_to(Point p) override;
  void button(MouseButton b, bool down) override;

 private:
  std::unique_ptr<UinputDevice> dev_;
  int width_, height_;
  Point at_;
};

}  // namespace padix::platform::wayland
