#pragma once
// Joystick position query, axes 0..65535 and the button mask.
#include <cstdint>
#include <optional>

namespace padix::platform {

struct JoystickState {
  std::uint32_t x = 32767, y = 32767, z = 32767;
  std::uint32_t buttons = 0;
};

class Joystick {
 public:
  virtual ~Joystick() = default;
  // nullopt when joystick `index` is not connected.
  virtual std::optional<JoystickState> read(int index) = 0;
};

}  // namespace padix::platform
