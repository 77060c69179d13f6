#include "platform/sdl/sdl_joystick.h"

#include <SDL.h>

#include <algorithm>

namespace padix::platform {

namespace {

std::uint32_t axis_value(int v) {
  return static_cast<std::uint32_t>(std::clamp(v, -32768, 32767) + 32768);
}

}  // namespace

JoystickState joystick_record(int axis_x, int axis_y, int axis_z, unsigned hat,
                              std::uint32_t buttons) {
  JoystickState s;
  s.x = axis_value(axis_x);
  s.y = axis_value(axis_y);
  s.z = axis_value(axis_z);
  if (hat & SDL_HAT_LEFT) s.x = 0;
  if (hat & SDL_HAT_RIGHT) s.x = 65535;
  if (hat & SDL_HAT_UP) s.y = 0;
  if (hat & SDL_HAT_DOWN) s.y = 65535;
  s.buttons = buttons & 0xFFFFu;
  return s;
}

SdlJoystick::SdlJoystick(bool start_now) {
  if (start_now) start();
}

void SdlJoystick::start() {
  if (tried_) return;
  tried_ = true;
  // Read while another window has the focus: the pad drives other programs.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  // SDL would take SIGINT and SIGTERM for its own quit event; the program handles them.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  ready_ = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
  // Nobody takes SDL's event queue: readings are queried, not queued.
  if (ready_) SDL_JoystickEventState(SDL_IGNORE);
}

SdlJoystick::~SdlJoystick() {
  for (auto& [index, js] : open_) SDL_JoystickClose(js);
  if (ready_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

std::optional<JoystickState> SdlJoystick::read(int index) {
  start();
  if (!ready_ || index < 0) return std::nullopt;
  SDL_JoystickUpdate();  // also notices pads plugged in or pulled out
  auto it = open_.find(index);
  if (it != open_.end() && !SDL_JoystickGetAttached(it->second)) {
    SDL_JoystickClose(it->second);
    open_.erase(it);
    it = open_.end();
  }
  if (it == open_.end()) {
    if (index >= SDL_NumJoysticks()) return std::nullopt;
    SDL_Joystick* js = SDL_JoystickOpen(index);
    if (!js) return std::nullopt;
    it = open_.emplace(index, js).first;
    SDL_JoystickUpdate();
  }
  SDL_Joystick* js = it->second;
  const int axes = SDL_JoystickNumAxes(js);
  auto axis = [&](int n) { return n < axes ? SDL_JoystickGetAxis(js, n) : 0; };
  std::uint32_t buttons = 0;
  const int nb = std::min(SDL_JoystickNumButtons(js), 16);
  for (int b = 0; b < nb; ++b)
    if (SDL_JoystickGetButton(js, b)) buttons |= 1u << b;
  const unsigned hat = SDL_JoystickNumHats(js) > 0 ? SDL_JoystickGetHat(js, 0) : 0;
  return joystick_record(axis(0), axis(1), axis(2), hat, buttons);
}

}  // namespace padix::platform
