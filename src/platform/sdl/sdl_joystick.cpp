// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "platform/sdl/sdl_joystick.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace padix::platform {

namespace {

std::uint32_t axis_value(int v) {
  return static_cast<std::uint32_t>(std::clamp(v, -32768, 32767) + 32768);
}

// A flood of events (a chattering axis) keeps only the latest readings.
constexpr std::size_t kMaxPending = 64;

bool held_elsewhere(SDL_JoystickID id, const std::map<int, SDL_Joystick*>& in_use) {
  for (const auto& [key, js] : in_use)
    if (js && SDL_JoystickInstanceID(js) == id) return true;
  return false;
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
  // The events carry every change in order, short steps included; they are taken at each
  // reading.
  if (ready_) SDL_JoystickEventState(SDL_ENABLE);
}

SdlJoystick::~SdlJoystick() {
  for (auto& [id, h] : held_)
    if (h.js) SDL_JoystickClose(h.js);
  if (ready_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

JoystickState SdlJoystick::current(const Held& h) {
  return joystick_record(h.axes[0], h.axes[1], h.axes[2], h.hat, h.buttons);
}

void SdlJoystick::take_events() {
  SDL_JoystickUpdate();  // also notices pads plugged in or pulled out
  SDL_Event ev[64];
  for (;;) {
    const int n = SDL_PeepEvents(ev, 64, SDL_GETEVENT, SDL_JOYAXISMOTION, SDL_JOYBUTTONUP);
    if (n <= 0) break;
    for (int i = 0; i < n; ++i) {
      const SDL_JoystickID which = ev[i].type == SDL_JOYAXISMOTION ? ev[i].jaxis.which
                                   : ev[i].type == SDL_JOYHATMOTION ? ev[i].jhat.which
                                   : ev[i].type == SDL_JOYBALLMOTION ? ev[i].jball.which
                                                                     : ev[i].jbutton.which;
      for (auto& [id, h] : held_) {
        if (!h.js || SDL_JoystickInstanceID(h.js) != which) continue;
        switch (ev[i].type) {
          case SDL_JOYAXISMOTION:
            if (ev[i].jaxis.axis < 3) h.axes[ev[i].jaxis.axis] = ev[i].jaxis.value;
            break;
          case SDL_JOYHATMOTION:
            if (ev[i].jhat.hat == 0) h.hat = ev[i].jhat.value;
            break;
          case SDL_JOYBUTTONDOWN:
          case SDL_JOYBUTTONUP:
            if (ev[i].jbutton.button < 16) {
              const std::uint32_t bit = 1u << ev[i].jbutton.button;
              h.buttons = ev[i].jbutton.state ? (h.buttons | bit) : (h.buttons & ~bit);
            }
            break;
          default:
            continue;
        }
        if (h.pending.size() >= kMaxPending) h.pending.erase(h.pending.begin());
        h.pending.push_back(current(h));
      }
    }
  }
  // Nobody else takes SDL's queue: what is not a joystick reading is dropped.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

// A held pad pulled out is let go; the same kind of pad plugged in again takes its place.
void SdlJoystick::follow(Held& h) {
  if (h.js && SDL_JoystickGetAttached(h.js)) return;
  if (h.js) {
    // Only a pad plugged in after this one went can be it coming back: SDL numbers every
    // arrival above all before it.
    h.newer_than = SDL_JoystickInstanceID(h.js);
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      h.newer_than = std::max<int>(h.newer_than, SDL_JoystickGetDeviceInstanceID(i));
    SDL_JoystickClose(h.js);
  }
  h.js = nullptr;
  h.pending.clear();
  std::map<int, SDL_Joystick*> in_use;
  for (const auto& [id, other] : held_) in_use[id] = other.js;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    const SDL_JoystickGUID g = SDL_JoystickGetDeviceGUID(i);
    if (std::memcmp(g.data, h.guid, sizeof h.guid) != 0) continue;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(i);
    if (id <= h.newer_than || held_elsewhere(id, in_use)) continue;
    h.js = SDL_JoystickOpen(i);
    if (!h.js) continue;
    SDL_JoystickUpdate();
    break;
  }
}

std::vector<std::string> SdlJoystick::names() {
  start();
  std::vector<std::string> out;
  if (!ready_) return out;
  take_events();
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    const char* name = SDL_JoystickNameForIndex(i);
    out.emplace_back(name ? name : "");
  }
  return out;
}

int SdlJoystick::handle(int index) {
  start();
  if (!ready_ || index < 0) return -1;
  take_events();
  if (index >= SDL_NumJoysticks()) return -1;
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
  for (const auto& [key, h] : held_)
    if (h.js && SDL_JoystickInstanceID(h.js) == id) return key;
  SDL_Joystick* js = SDL_JoystickOpen(index);
  if (!js) return -1;
  SDL_JoystickUpdate();
  Held& h = held_[id];
  h.js = js;
  const SDL_JoystickGUID g = SDL_JoystickGetGUID(js);
  std::memcpy(h.guid, g.data, sizeof h.guid);
  return id;
}

std::vector<JoystickState> SdlJoystick::readings(int handle) {
  start();
  auto it = held_.find(handle);
  if (!ready_ || it == held_.end()) return {};
  take_events();
  Held& h = it->second;
  follow(h);
  if (!h.js) return {};
  // The state as of now, from SDL itself.
  const int axes = SDL_JoystickNumAxes(h.js);
  for (int n = 0; n < 3; ++n) h.axes[n] = n < axes ? SDL_JoystickGetAxis(h.js, n) : 0;
  h.buttons = 0;
  const int nb = std::min(SDL_JoystickNumButtons(h.js), 16);
  for (int b = 0; b < nb; ++b)
    if (SDL_JoystickGetButton(h.js, b)) h.buttons |= 1u << b;
  h.hat = SDL_JoystickNumHats(h.js) > 0 ? SDL_JoystickGetHat(h.js, 0) : 0;
  std::vector<JoystickState> out = std::move(h.pending);
  h.pending.clear();
  out.push_back(current(h));
  return out;
}

std::optional<JoystickState> SdlJoystick::read(int index) {
  const int h = handle(index);
  if (h < 0) return std::nullopt;
  auto r = readings(h);
  if (r.empty()) return std::nullopt;
  return r.back();
}

}  // namespace padix::platform
