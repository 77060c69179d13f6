// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// A wayland-client connection of our own, beside the toolkit's, shared by the Wayland backends:
// the seat, the outputs and the managers of the protocols they use. Events are read when the
// window's event loop sees the socket readable (dispatch()) and while a backend waits for one.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct wl_display;
struct wl_registry;
struct wl_seat;
struct wl_output;
struct zwp_virtual_keyboard_manager_v1;
struct zwlr_virtual_pointer_manager_v1;
struct zwlr_foreign_toplevel_manager_v1;

namespace padix::platform::wayland {

class WaylandConnection {
 public:
  // Connects to `name` (WAYLAND_DISPLAY when empty) and learns the globals. Throws
  // std::runtime_error when it cannot connect or the compositor offers no seat.
  explicit WaylandConnection(const std::string& name = {});
  ~WaylandConnection();
  WaylandConnection(const WaylandConnection&) = delete;
  WaylandConnection& operator=(const WaylandConnection&) = delete;

  wl_display* display() const { return display_; }
  wl_seat* seat() const { return seat_; }
  // The seat has a keyboard (ours counts once the compositor has added it).
  bool seat_has_keyboard() const { return seat_capabilities_ & 2u; }
  void set_seat_capabilities(std::uint32_t caps) { seat_capabilities_ = caps; }
  zwp_virtual_keyboard_manager_v1* keyboard_manager() const { return keyboard_manager_; }
  zwlr_virtual_pointer_manager_v1* pointer_manager() const { return pointer_manager_; }
  // The foreign-toplevel manager; bound by the window list, which listens to it.
  std::uint32_t toplevel_global() const { return toplevel_name_; }
  std::uint32_t toplevel_version() const { return toplevel_version_; }
  wl_registry* registry() const { return registry_; }

  // The bounding box of the outputs in the compositor's layout, in logical pixels.
  int layout_width() const;
  int layout_height() const;

  // The socket, for the event loop to watch.
  int fd() const;
  // Reads whatever arrived and runs its handlers without waiting. False once the connection
  // is lost.
  bool dispatch();
  // Sends what is queued, waiting while the socket is full; false once the connection is lost.
  // Long key runs call it as they go: the library's queue is small and overflowing it ends
  // the connection.
  bool flush();
  // Sends what is queued and waits until the compositor has handled it.
  bool roundtrip();
  // Reads events until `done` holds or `timeout` passes; true when it holds.
  bool wait_until(const std::function<bool()>& done, std::chrono::milliseconds timeout);
  bool alive() const { return alive_; }

  struct Output;
  // Handlers of the registry's events.
  static void global(void* data, wl_registry* r, std::uint32_t name, const char* iface, std::uint32_t version);
  static void global_remove(void* data, wl_registry* r, std::uint32_t name);

 private:

  wl_display* display_ = nullptr;
  wl_registry* registry_ = nullptr;
  wl_seat* seat_ = nullptr;
  zwp_virtual_keyboard_manager_v1* keyboard_manager_ = nullptr;
  zwlr_virtual_pointer_manager_v1* pointer_manager_ = nullptr;
  std::uint32_t toplevel_name_ = 0, toplevel_version_ = 0;
  std::vector<Output*> outputs_;
  std::uint32_t seat_capabilities_ = 0;
  bool alive_ = true;
};

}  // namespace padix::platform::wayland
