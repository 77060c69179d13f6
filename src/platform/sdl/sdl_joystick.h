// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Joysticks and dance pads through SDL2: axes 0..65535 with the middle at rest, the first 16
// buttons as the mask, the first hat folded into the two axes (dance pads often report their
// arrows on a hat). A joystick is held by SDL's instance id, so pulling out one of two pads
// never turns the other into it; a pad pulled out and plugged back (the same kind of pad) is
// read again under the same handle. SDL's joystick events are taken at each reading, so a
// step that came and went between two readings is still seen.
#include <map>
#include <vector>

#include "platform/joystick.h"

typedef struct _SDL_Joystick SDL_Joystick;

namespace padix::platform {

class SdlJoystick final : public Joystick {
 public:
  // SDL's joystick support starts at the first reading unless asked now (a program without
  // a dance pad never starts it).
  explicit SdlJoystick(bool start_now = false);
  ~SdlJoystick() override;
  SdlJoystick(const SdlJoystick&) = delete;
  SdlJoystick& operator=(const SdlJoystick&) = delete;

  // index is SDL's device index (0 = the first joystick).
  std::optional<JoystickState> read(int index) override;
  int handle(int index) override;
  std::vector<std::string> names() override;
  std::vector<JoystickState> readings(int handle) override;

 private:
  struct Held {
    SDL_Joystick* js = nullptr;
    unsigned char guid[16] = {};
    int axes[3] = {0, 0, 0};
    unsigned hat = 0;
    std::uint32_t buttons = 0;
    std::vector<JoystickState> pending;  // readings taken from events, not yet asked for
    int newer_than = -1;                 // once pulled out: the pads that cannot be it
  };
  void start();
  void take_events();
  void follow(Held& h);
  static JoystickState current(const Held& h);
  bool tried_ = false;
  bool ready_ = false;
  std::map<int, Held> held_;  // by the instance id it had when first opened
};

// A joystick record from SDL's readings (axes -32768..32767, hat bits, buttons), pure.
JoystickState joystick_record(int axis_x, int axis_y, int axis_z, unsigned hat,
                              std::uint32_t buttons);

}  // namespace padix::platform
