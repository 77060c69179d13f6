#include "devices/dance_pad.h"

#include <cstdint>

namespace padix::devices {

namespace {

// A rest reading far from the middle (a pad held at start-up, an axis that reports nonsense)
// would make every later reading a direction; the axis's own middle is used instead.
std::uint32_t sane_centre(std::uint32_t c) {
  constexpr std::uint32_t kMid = 32767;
  return (c < kMid / 2 || c > kMid + kMid / 2) ? kMid : c;
}

}  // namespace

bool BallJoystick::prova_joystick(int id) {
  centre_joystick = {0, 0, 0, 0};
  const auto r = joystick_.read(id);
  if (!r) return false;
  lectura_joystick = *r;
  centre_joystick = *r;
  joystick_actual = static_cast<i16>(id + 1);
  sensibilitat_joystick = 3;
  return true;
}

bool BallJoystick::inicia() {
  for (int id = 0; id < kIds; ++id) {
    joystick_actual = kCap;
    if (prova_joystick(id)) return true;
  }
  return false;
}

std::string BallJoystick::llegeix_joystick() {
  // The joystick that was found is the one read, whichever number it has.
  if (joystick_actual < 1 || joystick_actual > kIds) return {};
  const auto r = joystick_.read(joystick_actual - 1);
  if (!r) return {};
  lectura_joystick = *r;
  const double s = sensibilitat_joystick / 10.0;
  const double cx = sane_centre(centre_joystick.x);
  const double cy = sane_centre(centre_joystick.y);
  const double x = r->x, y = r->y;
  const auto b = static_cast<std::uint16_t>(r->buttons & 0xFFFF);
  std::string text;
  if (x > (1 + s) * cx) text += 'D';
  if (x < (1 - s) * cx) text += 'E';
  if (y > (1 + s) * cy) text += 'R';
  if (y < (1 - s) * cy) text += 'A';
  for (int bit = 0; bit < 4; ++bit)
    if (b & (1u << bit)) text += static_cast<char>('1' + bit);
  return text;
}

}  // namespace padix::devices
