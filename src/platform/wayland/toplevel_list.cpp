// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "platform/wayland/toplevel_list.h"

#include <wayland-client.h>

#include <algorithm>

#include "platform/wayland/wayland_connection.h"
#include "wlr-foreign-toplevel-management-unstable-v1-client.h"

namespace padix::platform::wayland {

namespace {

using Toplevel = ToplevelList::Toplevel;
Toplevel& of(void* data) { return *static_cast<Toplevel*>(data); }

void on_title(void* d, zwlr_foreign_toplevel_handle_v1*, const char* title) { of(d).next_title = title ? title : ""; }
void on_app_id(void* d, zwlr_foreign_toplevel_handle_v1*, const char* id) { of(d).next_app_id = id ? id : ""; }
void on_output_enter(void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {}
void on_output_leave(void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {}
void on_state(void* d, zwlr_foreign_toplevel_handle_v1*, wl_array* states) {
  Toplevel& t = of(d);
  t.next_activated = t.next_maximized = t.next_minimized = t.next_fullscreen = false;
  const auto* s = static_cast<const std::uint32_t*>(states->data);
  for (std::size_t i = 0; i < states->size / sizeof(std::uint32_t); ++i) {
    if (s[i] == ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED) t.next_activated = true;
    if (s[i] == ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_MAXIMIZED) t.next_maximized = true;
    if (s[i] == ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_MINIMIZED) t.next_minimized = true;
    if (s[i] == ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_FULLSCREEN) t.next_fullscreen = true;
  }
}
void on_done(void* d, zwlr_foreign_toplevel_handle_v1*) { of(d).list->done(of(d)); }
void on_closed(void* d, zwlr_foreign_toplevel_handle_v1*) { of(d).list->closed(of(d)); }
void on_parent(void* d, zwlr_foreign_toplevel_handle_v1*, zwlr_foreign_toplevel_handle_v1* parent) {
  of(d).has_parent = parent != nullptr;
}
const zwlr_foreign_toplevel_handle_v1_listener kHandleListener = {
    on_title, on_app_id, on_output_enter, on_output_leave, on_state, on_done, on_closed, on_parent};

void on_toplevel(void* d, zwlr_foreign_toplevel_manager_v1*, zwlr_foreign_toplevel_handle_v1* h) {
  static_cast<ToplevelList*>(d)->added(h);
}
void on_finished(void* d, zwlr_foreign_toplevel_manager_v1*) { static_cast<ToplevelList*>(d)->finished(); }
const zwlr_foreign_toplevel_manager_v1_listener kManagerListener = {on_toplevel, on_finished};

}  // namespace

ToplevelList::ToplevelList(WaylandConnection& c) : c_(c) {
  if (!c.toplevel_global()) return;
  version_ = c.toplevel_version();
  manager_ = static_cast<zwlr_foreign_toplevel_manager_v1*>(wl_registry_bind(
      c.registry(), c.toplevel_global(), &zwlr_foreign_toplevel_manager_v1_interface, c.toplevel_version()));
  zwlr_foreign_toplevel_manager_v1_add_listener(manager_, &kManagerListener, this);
  // The windows open now, each with its first state.
  c.roundtrip();
  c.roundtrip();
}

ToplevelList::~ToplevelList() {
  for (auto& [id, t] : windows_) {
    zwlr_foreign_toplevel_handle_v1_destroy(t->handle);
    delete t;
  }
  if (manager_) zwlr_foreign_toplevel_manager_v1_stop(manager_);
  c_.roundtrip();
}

void ToplevelList::added(zwlr_foreign_toplevel_handle_v1* h) {
  auto* t = new Toplevel;
  t->id = next_id_++;
  t->handle = h;
  t->list = this;
  windows_[t->id] = t;
  zwlr_foreign_toplevel_handle_v1_add_listener(h, &kHandleListener, t);
}

void ToplevelList::done(Toplevel& t) {
  t.title = t.next_title;
  t.app_id = t.next_app_id;
  if (t.next_activated && (!t.activated || !t.complete)) t.activated_order = ++activations_;
  t.activated = t.next_activated;
  t.maximized = t.next_maximized;
  t.minimized = t.next_minimized;
  t.fullscreen = t.next_fullscreen;
  t.complete = true;
  changed_ = true;
}

void ToplevelList::closed(Toplevel& t) {
  changed_ = true;
  zwlr_foreign_toplevel_handle_v1_destroy(t.handle);
  windows_.erase(t.id);
  delete &t;
}

void ToplevelList::finished() {
  if (manager_) zwlr_foreign_toplevel_manager_v1_destroy(manager_);
  manager_ = nullptr;
}

std::vector<const Toplevel*> ToplevelList::windows() const {
  std::vector<const Toplevel*> out;
  for (const auto& [id, t] : windows_)
    if (t->complete) out.push_back(t);
  std::sort(out.begin(), out.end(), [](const Toplevel* a, const Toplevel* b) {
    if (a->activated_order != b->activated_order) return a->activated_order > b->activated_order;
    return a->id > b->id;
  });
  return out;
}

const Toplevel* ToplevelList::find(WindowId id) const {
  auto it = windows_.find(id);
  return it == windows_.end() || !it->second->complete ? nullptr : it->second;
}

const Toplevel* ToplevelList::active() const {
  for (const auto& [id, t] : windows_)
    if (t->complete && t->activated) return t;
  return nullptr;
}

void ToplevelList::activate(WindowId id) {
  if (const Toplevel* t = find(id)) zwlr_foreign_toplevel_handle_v1_activate(t->handle, c_.seat());
}
void ToplevelList::set_maximized(WindowId id, bool on) {
  if (const Toplevel* t = find(id)) {
    if (on) zwlr_foreign_toplevel_handle_v1_set_maximized(t->handle);
    else zwlr_foreign_toplevel_handle_v1_unset_maximized(t->handle);
  }
}
void ToplevelList::set_minimized(WindowId id, bool on) {
  if (const Toplevel* t = find(id)) {
    if (on) zwlr_foreign_toplevel_handle_v1_set_minimized(t->handle);
    else zwlr_foreign_toplevel_handle_v1_unset_minimized(t->handle);
  }
}
bool ToplevelList::set_fullscreen(WindowId id, bool on) {
  const Toplevel* t = find(id);
  if (!t || version_ < 2) return false;
  if (on) zwlr_foreign_toplevel_handle_v1_set_fullscreen(t->handle, nullptr);
  else zwlr_foreign_toplevel_handle_v1_unset_fullscreen(t->handle);
  return true;
}

void ToplevelList::close(WindowId id) {
  if (const Toplevel* t = find(id)) zwlr_foreign_toplevel_handle_v1_close(t->handle);
}

}  // namespace padix::platform::wayland
