#pragma once
// The dance pad and other joysticks ("DANCEPAD", "TRUSTMASTER"): the rest position taken at
// start-up and the direction letters of each reading.
#include <string>

#include "common/numbers.h"
#include "platform/joystick.h"

namespace padix::devices {

class BallJoystick {
 public:
  explicit BallJoystick(platform::Joystick& joystick) : joystick_(joystick) {}

  static constexpr i16 kCap = 100;  // no joystick in use
  static constexpr int kIds = 5;    // joysticks 0..4 are tried

  i16 joystick_actual = kCap;
  i16 sensibilitat_joystick = 0;
  platform::JoystickState centre_joystick{0, 0, 0, 0};
  platform::JoystickState lectura_joystick;

  // Joystick id (0-based) can be read: it becomes the one in use, its reading the centre.
  bool prova_joystick(int id);
  // The first of joysticks 0..4 that answers; false when none does.
  bool inicia();
  // "D", "E", "R", "A" for right, left, back, forward, then "1".."4" for the buttons held.
  std::string llegeix_joystick();

 private:
  platform::Joystick& joystick_;
};

}  // namespace padix::devices
