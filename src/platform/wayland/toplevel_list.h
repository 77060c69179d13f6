// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The desktop's windows as the foreign-toplevel protocol reports them: title, app_id, state,
// and the requests to activate, maximise, minimise and close them. A window's handle is a
// number of ours, never reused while the program runs.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/keys_windows.h"

struct zwlr_foreign_toplevel_manager_v1;
struct zwlr_foreign_toplevel_handle_v1;

namespace padix::platform::wayland {

class WaylandConnection;

class ToplevelList {
 public:
  struct Toplevel {
    WindowId id = kNoWindow;
    zwlr_foreign_toplevel_handle_v1* handle = nullptr;
    std::string title, app_id;
    bool activated = false, maximized = false, minimized = false, fullscreen = false;
    bool has_parent = false;
    bool complete = false;  // a first "done" arrived
    std::uint64_t activated_order = 0;  // when it was last seen activated
    // Pending state until "done".
    std::string next_title, next_app_id;
    bool next_activated = false, next_maximized = false, next_minimized = false, next_fullscreen = false;
    ToplevelList* list = nullptr;
  };

  // Binds the compositor's manager; available() is false when it offers none.
  explicit ToplevelList(WaylandConnection& c);
  ~ToplevelList();
  ToplevelList(const ToplevelList&) = delete;
  ToplevelList& operator=(const ToplevelList&) = delete;

  bool available() const { return manager_ != nullptr; }
  // Newest activation first, then the others, newest first.
  std::vector<const Toplevel*> windows() const;
  const Toplevel* find(WindowId id) const;
  const Toplevel* active() const;

  void activate(WindowId id);
  void set_maximized(WindowId id, bool on);
  void set_minimized(WindowId id, bool on);
  // False when the compositor's protocol is too old for it.
  bool set_fullscreen(WindowId id, bool on);
  void close(WindowId id);

  // True once when windows opened, closed or changed since the last call.
  bool take_changed() { return std::exchange(changed_, false); }

  // Handlers of the protocol's events.
  void added(zwlr_foreign_toplevel_handle_v1* h);
  void done(Toplevel& t);
  void closed(Toplevel& t);
  void finished();

 private:
  WaylandConnection& c_;
  zwlr_foreign_toplevel_manager_v1* manager_ = nullptr;
  std::uint32_t version_ = 0;
  std::map<WindowId, Toplevel*> windows_;
  WindowId next_id_ = 0x100;
  std::uint64_t activations_ = 0;
  bool changed_ = false;
};

}  // namespace padix::platform::wayland
