// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "platform/wayland/portal_keys.h"

#include <algorithm>
#include <vector>

#include "platform/wayland/own_keymap.h"

namespace padix::platform::wayland {

PortalKeys::PortalKeys(std::shared_ptr<PortalSession> session) : session_(std::move(session)) {}

PortalKeys::PortalKeys(const std::string& token_file, const std::string& bus_address,
                       std::chrono::milliseconds answer_timeout)
    : PortalKeys(std::make_shared<PortalSession>(token_file, bus_address, answer_timeout)) {}

bool PortalKeys::keysym(std::uint32_t sym, bool down) {
  DBusMessage* call = session_->notify_call("NotifyKeyboardKeysym");
  DBusMessageIter it;
  dbus_message_iter_init_append(call, &it);
  const dbus_int32_t k = static_cast<dbus_int32_t>(sym);
  const dbus_uint32_t state = down ? 1 : 0;
  dbus_message_iter_append_basic(&it, DBUS_TYPE_INT32, &k);
  dbus_message_iter_append_basic(&it, DBUS_TYPE_UINT32, &state);
  return session_->send(call);
}

bool PortalKeys::send_keys(const std::vector<KeyStroke>& strokes) {
  bool ok = true;
  std::vector<std::uint32_t> down;
  std::vector<Key> held;
  for (const KeyStroke& st : strokes) {
    if (st.kind == KeyStroke::Kind::Char) {
      const bool shortcut = std::find(held.begin(), held.end(), Key::Control) != held.end() ||
                            std::find(held.begin(), held.end(), Key::Alt) != held.end();
      const std::uint32_t sym = keysym_to_type(st.ch, shortcut);
      if (!sym) continue;
      ok = keysym(sym, true) && keysym(sym, false) && ok;
      continue;
    }
    const std::uint32_t sym = keysym_of_key(st.key);
    const bool press = st.kind == KeyStroke::Kind::Down;
    ok = keysym(sym, press) && ok;
    if (press) {
      down.push_back(sym);
      held.push_back(st.key);
    } else {
      std::erase(down, sym);
      std::erase(held, st.key);
    }
  }
  for (auto it = down.rbegin(); it != down.rend(); ++it) keysym(*it, false);
  return session_->flush() && ok;
}

}  // namespace padix::platform::wayland
