// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The dance pad and other joysticks ("DANCEPAD", "TRUSTMASTER"): the rest position, learned
// from the first readings, and the direction letters of each reading.
#include <cstdint>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "platform/joystick.h"

namespace padix::devices {

// One axis's rest: the value it shows most often over the first readings (a pad held while
// Padix starts, or one whose axes rest at their minimum, is then read right).
class ReposEix {
 public:
  static constexpr int kLectures = 10;  // readings the rest is learned from (about a second)
  void reinicia() { values_.clear(), seen_ = 0; }
  void apren(std::uint32_t v);
  std::uint32_t valor() const;

 private:
  std::vector<std::pair<std::uint32_t, int>> values_;
  int seen_ = 0;
};

class BallJoystick {
 public:
  explicit BallJoystick(platform::Joystick& joystick) : joystick_(joystick) {}

  static constexpr i16 kCap = 100;  // no joystick in use
  static constexpr int kIds = 5;    // joysticks 0..4 are tried

  i16 joystick_actual = kCap;
  i16 sensibilitat_joystick = 0;
  platform::JoystickState centre_joystick{0, 0, 0, 0};
  platform::JoystickState lectura_joystick;

  // Joystick id (0-based) can be read: it becomes the one in use, its reading the first of
  // those its rest is learned from.
  bool prova_joystick(int id);
  // The joystick the user chose (1-based, 0 = the first that answers), else the first of
  // joysticks 0..4 that answers; false when none does.
  bool inicia(int chosen = 0);
  // "D", "E", "R", "A" for right, left, back, forward, then "1".."4" for the buttons held. A
  // step that came and went since the previous call is reported once.
  std::string llegeix_joystick();

 private:
  std::string lletres(const platform::JoystickState& r);
  void apren(const platform::JoystickState& r);

  platform::Joystick& joystick_;
  int handle_ = -1;
  std::string previous_;  // the letters of the previous reading
  ReposEix rest_x_, rest_y_;
};

}  // namespace padix::devices
