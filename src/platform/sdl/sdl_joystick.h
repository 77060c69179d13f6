#pragma once
// Joysticks and dance pads through SDL2: axes 0..65535 with the middle at rest, the first 16
// buttons as the mask, the first hat folded into the two axes (dance pads often report their
// arrows on a hat). A pad plugged in or pulled out while the program runs is picked up or
// dropped at the next reading.
#include <map>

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

 private:
  void start();
  bool tried_ = false;
  bool ready_ = false;
  std::map<int, SDL_Joystick*> open_;
};

// A joystick record from SDL's readings (axes -32768..32767, hat bits, buttons), pure.
JoystickState joystick_record(int axis_x, int axis_y, int axis_z, unsigned hat,
                              std::uint32_t buttons);

}  // namespace padix::platform
