// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "platform/wayland/wayland_connection.h"

#include <poll.h>
#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "virtual-keyboard-unstable-v1-client.h"
#include "wlr-foreign-toplevel-management-unstable-v1-client.h"
#include "wlr-virtual-pointer-unstable-v1-client.h"

namespace padix::platform::wayland {

struct WaylandConnection::Output {
  wl_output* output = nullptr;
  std::uint32_t name = 0;
  int x = 0, y = 0, width = 0, height = 0, scale = 1;
};

namespace {

void output_geometry(void* data, wl_output*, int32_t x, int32_t y, int32_t, int32_t, int32_t,
                     const char*, const char*, int32_t) {
  auto* o = static_cast<WaylandConnection::Output*>(data);
  o->x = x;
  o->y = y;
}
void output_mode(void* data, wl_output*, uint32_t flags, int32_t w, int32_t h, int32_t) {
  auto* o = static_cast<WaylandConnection::Output*>(data);
  if (flags & WL_OUTPUT_MODE_CURRENT) {
    o->width = w;
    o->height = h;
  }
}
void output_done(void*, wl_output*) {}
void output_scale(void* data, wl_output*, int32_t factor) {
  static_cast<WaylandConnection::Output*>(data)->scale = std::max(1, factor);
}
void output_text(void*, wl_output*, const char*) {}
const wl_output_listener kOutputListener = {output_geometry, output_mode, output_done, output_scale,
                                            output_text, output_text};

void seat_capabilities(void* data, wl_seat*, uint32_t caps) {
  static_cast<WaylandConnection*>(data)->set_seat_capabilities(caps);
}
void seat_name(void*, wl_seat*, const char*) {}
const wl_seat_listener kSeatListener = {seat_capabilities, seat_name};

const wl_registry_listener kRegistryListener = {
    [](void* d, wl_registry* r, uint32_t n, const char* i, uint32_t v) { WaylandConnection::global(d, r, n, i, v); },
    [](void* d, wl_registry* r, uint32_t n) { WaylandConnection::global_remove(d, r, n); },
};

}  // namespace

void WaylandConnection::global(void* data, wl_registry* r, std::uint32_t name, const char* iface,
                               std::uint32_t version) {
  auto* self = static_cast<WaylandConnection*>(data);
  const std::string i = iface;
  if (i == wl_seat_interface.name && !self->seat_) {
    self->seat_ = static_cast<wl_seat*>(wl_registry_bind(r, name, &wl_seat_interface, std::min(version, 2u)));
    wl_seat_add_listener(self->seat_, &kSeatListener, self);
  } else if (i == wl_output_interface.name) {
    auto* o = new Output;
    o->name = name;
    o->output = static_cast<wl_output*>(wl_registry_bind(r, name, &wl_output_interface, std::min(version, 2u)));
    wl_output_add_listener(o->output, &kOutputListener, o);
    self->outputs_.push_back(o);
  } else if (i == zwp_virtual_keyboard_manager_v1_interface.name) {
    self->keyboard_manager_ = static_cast<zwp_virtual_keyboard_manager_v1*>(
        wl_registry_bind(r, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
  } else if (i == zwlr_virtual_pointer_manager_v1_interface.name) {
    self->pointer_manager_ = static_cast<zwlr_virtual_pointer_manager_v1*>(
        wl_registry_bind(r, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
  } else if (i == zwlr_foreign_toplevel_manager_v1_interface.name) {
    self->toplevel_name_ = name;
    self->toplevel_version_ = std::min(version, 3u);
  }
}

void WaylandConnection::global_remove(void* data, wl_registry*, std::uint32_t name) {
  auto* self = static_cast<WaylandConnection*>(data);
  auto it = std::find_if(self->outputs_.begin(), self->outputs_.end(), [&](Output* o) { return o->name == name; });
  if (it != self->outputs_.end()) {
    wl_output_destroy((*it)->output);
    delete *it;
    self->outputs_.erase(it);
  }
}

WaylandConnection::WaylandConnection(const std::string& name) {
  display_ = wl_display_connect(name.empty() ? nullptr : name.c_str());
  if (!display_) throw std::runtime_error("cannot connect to the Wayland display");
  registry_ = wl_display_get_registry(display_);
  wl_registry_add_listener(registry_, &kRegistryListener, this);
  // The globals, then the outputs' first events.
  wl_display_roundtrip(display_);
  wl_display_roundtrip(display_);
  if (!seat_) {
    wl_registry_destroy(registry_);
    wl_display_disconnect(display_);
    throw std::runtime_error("the Wayland compositor offers no seat");
  }
}

WaylandConnection::~WaylandConnection() {
  for (Output* o : outputs_) {
    wl_output_destroy(o->output);
    delete o;
  }
  if (keyboard_manager_) zwp_virtual_keyboard_manager_v1_destroy(keyboard_manager_);
  if (pointer_manager_) zwlr_virtual_pointer_manager_v1_destroy(pointer_manager_);
  if (seat_) wl_seat_destroy(seat_);
  wl_registry_destroy(registry_);
  wl_display_flush(display_);
  wl_display_disconnect(display_);
}

int WaylandConnection::layout_width() const {
  int right = 0;
  for (const Output* o : outputs_) right = std::max(right, o->x + o->width / o->scale);
  return right;
}

int WaylandConnection::layout_height() const {
  int bottom = 0;
  for (const Output* o : outputs_) bottom = std::max(bottom, o->y + o->height / o->scale);
  return bottom;
}

int WaylandConnection::fd() const { return wl_display_get_fd(display_); }

bool WaylandConnection::dispatch() {
  if (!alive_) return false;
  while (wl_display_prepare_read(display_) != 0) wl_display_dispatch_pending(display_);
  wl_display_flush(display_);
  pollfd p{fd(), POLLIN, 0};
  if (::poll(&p, 1, 0) > 0) {
    if (wl_display_read_events(display_) != 0) alive_ = false;
  } else {
    wl_display_cancel_read(display_);
  }
  if (wl_display_dispatch_pending(display_) < 0) alive_ = false;
  return alive_;
}

bool WaylandConnection::flush() {
  while (alive_ && wl_display_flush(display_) < 0) {
    if (errno != EAGAIN) {
      alive_ = false;
      break;
    }
    pollfd p{fd(), POLLOUT, 0};
    if (::poll(&p, 1, 5000) <= 0 && errno != EINTR) alive_ = false;
  }
  return alive_;
}

bool WaylandConnection::roundtrip() {
  if (!alive_) return false;
  if (wl_display_roundtrip(display_) < 0) alive_ = false;
  return alive_;
}

bool WaylandConnection::wait_until(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (alive_ && !done()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    while (wl_display_prepare_read(display_) != 0) wl_display_dispatch_pending(display_);
    wl_display_flush(display_);
    pollfd p{fd(), POLLIN, 0};
    const int r = ::poll(&p, 1, static_cast<int>(left.count()));
    if (r > 0) {
      if (wl_display_read_events(display_) != 0) alive_ = false;
    } else {
      wl_display_cancel_read(display_);
      if (r < 0 && errno != EINTR) alive_ = false;
    }
    if (wl_display_dispatch_pending(display_) < 0) alive_ = false;
  }
  return done();
}

}  // namespace padix::platform::wayland
