// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "platform/wayland/portal_session.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>

namespace padix::platform::wayland {

namespace {

constexpr const char* kService = "org.freedesktop.portal.Desktop";
constexpr const char* kPath = "/org/freedesktop/portal/desktop";
constexpr const char* kRemoteDesktop = "org.freedesktop.portal.RemoteDesktop";
constexpr const char* kScreenCast = "org.freedesktop.portal.ScreenCast";
constexpr std::uint32_t kKeyboard = 1, kPointer = 2;
constexpr std::uint32_t kMonitor = 1;
constexpr std::uint32_t kPersistUntilRevoked = 2;

struct MessageFree { void operator()(DBusMessage* m) const { dbus_message_unref(m); } };
using Message = std::unique_ptr<DBusMessage, MessageFree>;

void add_entry(DBusMessageIter* dict, const std::string& key, int type, const void* value, const char* sig) {
  DBusMessageIter entry, variant;
  dbus_message_iter_open_container(dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
  const char* k = key.c_str();
  dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &k);
  dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, sig, &variant);
  dbus_message_iter_append_basic(&variant, type, value);
  dbus_message_iter_close_container(&entry, &variant);
  dbus_message_iter_close_container(dict, &entry);
}

// An (ii) pair of a stream's properties.
bool read_pair(DBusMessageIter* variant, int& a, int& b) {
  if (dbus_message_iter_get_arg_type(variant) != DBUS_TYPE_STRUCT) return false;
  DBusMessageIter s;
  dbus_message_iter_recurse(variant, &s);
  dbus_int32_t v[2] = {0, 0};
  for (dbus_int32_t& x : v) {
    if (dbus_message_iter_get_arg_type(&s) != DBUS_TYPE_INT32) return false;
    dbus_message_iter_get_basic(&s, &x);
    dbus_message_iter_next(&s);
  }
  a = v[0];
  b = v[1];
  return true;
}

// Start's "streams": a(ua{sv}), each a node id with its monitor's position and size.
std::vector<PortalSession::Stream> read_streams(DBusMessageIter* variant) {
  std::vector<PortalSession::Stream> out;
  if (dbus_message_iter_get_arg_type(variant) != DBUS_TYPE_ARRAY) return out;
  DBusMessageIter arr;
  dbus_message_iter_recurse(variant, &arr);
  while (dbus_message_iter_get_arg_type(&arr) == DBUS_TYPE_STRUCT) {
    DBusMessageIter s;
    dbus_message_iter_recurse(&arr, &s);
    PortalSession::Stream st;
    if (dbus_message_iter_get_arg_type(&s) == DBUS_TYPE_UINT32) {
      dbus_uint32_t node = 0;
      dbus_message_iter_get_basic(&s, &node);
      st.node = node;
      dbus_message_iter_next(&s);
      DBusMessageIter props;
      if (dbus_message_iter_get_arg_type(&s) == DBUS_TYPE_ARRAY) {
        dbus_message_iter_recurse(&s, &props);
        while (dbus_message_iter_get_arg_type(&props) == DBUS_TYPE_DICT_ENTRY) {
          DBusMessageIter entry, v;
          dbus_message_iter_recurse(&props, &entry);
          const char* key = nullptr;
          dbus_message_iter_get_basic(&entry, &key);
          dbus_message_iter_next(&entry);
          dbus_message_iter_recurse(&entry, &v);
          if (std::string(key) == "position") read_pair(&v, st.x, st.y);
          if (std::string(key) == "size") read_pair(&v, st.width, st.height);
          dbus_message_iter_next(&props);
        }
      }
      out.push_back(st);
    }
    dbus_message_iter_next(&arr);
  }
  return out;
}

std::string read_token(const std::string& file) {
  std::ifstream in(file);
  std::string t;
  std::getline(in, t);
  return t;
}

void write_token(const std::string& file, const std::string& token) {
  if (file.empty() || token.empty()) return;
  const std::string tmp = file + ".tmp";
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return;
  const std::string line = token + "\n";
  bool ok = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  ok = ::close(fd) == 0 && ok;
  if (ok && ::rename(tmp.c_str(), file.c_str()) == 0) return;
  // The portal asks again next time: said, and the partial file not left behind.
  std::perror(("padix: the desktop's permission cannot be kept in " + file).c_str());
  ::unlink(tmp.c_str());
}

}  // namespace

PortalSession::PortalSession(const std::string& token_file, const std::string& bus_address,
                             std::chrono::milliseconds answer_timeout) {
  DBusError err;
  dbus_error_init(&err);
  if (bus_address.empty()) {
    bus_ = dbus_bus_get_private(DBUS_BUS_SESSION, &err);
  } else {
    bus_ = dbus_connection_open_private(bus_address.c_str(), &err);
    if (bus_ && !dbus_bus_register(bus_, &err)) close_bus();
  }
  if (!bus_) {
    const std::string why = err.message ? err.message : "no session bus";
    dbus_error_free(&err);
    throw std::runtime_error("the session bus: " + why);
  }
  dbus_connection_set_exit_on_disconnect(bus_, false);
  // ":1.42" appears in request paths as "1_42".
  sender_ = dbus_bus_get_unique_name(bus_) + 1;
  for (char& c : sender_)
    if (c == '.') c = '_';

  // Every failure past this point closes the session the portal made.
  const auto fail = [this](const std::string& why) {
    close_bus();
    throw std::runtime_error(why);
  };
  const std::chrono::milliseconds quick{10000};
  Answer created;
  try {
    created = request(kRemoteDesktop, "CreateSession", {{{"session_handle_token", "padix"}}, {}, {}}, false, false, quick);
  } catch (...) {
    close_bus();
    throw;
  }
  if (created.code != 0 || created.values["session_handle"].empty()) fail("the remote-desktop portal made no session");
  session_ = created.values["session_handle"];

  try {
    Options devices;
    const std::string stored = read_token(token_file);
    if (!stored.empty()) devices.text["restore_token"] = stored;
    devices.number = {{"types", kKeyboard | kPointer}, {"persist_mode", kPersistUntilRevoked}};
    if (request(kRemoteDesktop, "SelectDevices", devices, true, false, quick).code != 0)
      fail("the remote-desktop portal refused the devices");
    // The monitors give the pointer's absolute coordinates; no picture is read from them. A
    // desktop without screen casting still gives keys and relative motion.
    try {
      request(kScreenCast, "SelectSources", {{}, {{"types", kMonitor}}, {{"multiple", true}}}, true, false, quick);
    } catch (const std::runtime_error&) {
    }
    Answer started = request(kRemoteDesktop, "Start", {}, true, true, answer_timeout);
    if (started.code == 1) {
      close_bus();
      throw PortalRefused("the user did not allow Padix to type");
    }
    if (started.code != 0) fail("the remote-desktop portal did not start");
    devices_ = started.values.count("devices") ? static_cast<std::uint32_t>(std::stoul(started.values["devices"]))
                                               : kKeyboard | kPointer;
    if (!keyboard()) fail("the remote-desktop portal gave no keyboard");
    streams_ = std::move(started.streams);
    write_token(token_file, started.values["restore_token"]);
  } catch (const PortalRefused&) {
    throw;
  } catch (const std::runtime_error&) {
    close_bus();
    throw;
  }
}

PortalSession::~PortalSession() { close_bus(); }

void PortalSession::close_bus() {
  if (!bus_) return;
  if (!session_.empty()) {
    Message m(dbus_message_new_method_call(kService, session_.c_str(), "org.freedesktop.portal.Session", "Close"));
    if (m) {
      dbus_connection_send(bus_, m.get(), nullptr);
      dbus_connection_flush(bus_);
    }
    session_.clear();
  }
  dbus_connection_close(bus_);
  dbus_connection_unref(bus_);
  bus_ = nullptr;
}

PortalSession::Answer PortalSession::request(const char* interface, const char* method, Options options,
                                             bool with_session, bool with_parent, std::chrono::milliseconds timeout) {
  const std::string token = "padix" + std::to_string(++tokens_);
  const std::string path = std::string(kPath) + "/request/" + sender_ + "/" + token;
  // Listening before the call: the answer may come before the call returns.
  const std::string rule = "type='signal',interface='org.freedesktop.portal.Request',member='Response',path='" + path + "'";
  dbus_bus_add_match(bus_, rule.c_str(), nullptr);

  Message call(dbus_message_new_method_call(kService, kPath, interface, method));
  DBusMessageIter it, dict;
  dbus_message_iter_init_append(call.get(), &it);
  if (with_session) {
    const char* s = session_.c_str();
    dbus_message_iter_append_basic(&it, DBUS_TYPE_OBJECT_PATH, &s);
  }
  if (with_parent) {
    const char* parent = "";
    dbus_message_iter_append_basic(&it, DBUS_TYPE_STRING, &parent);
  }
  dbus_message_iter_open_container(&it, DBUS_TYPE_ARRAY, "{sv}", &dict);
  options.text["handle_token"] = token;
  for (const auto& [k, v] : options.text) {
    const char* s = v.c_str();
    add_entry(&dict, k, DBUS_TYPE_STRING, &s, "s");
  }
  for (const auto& [k, v] : options.number) {
    const dbus_uint32_t u = v;
    add_entry(&dict, k, DBUS_TYPE_UINT32, &u, "u");
  }
  for (const auto& [k, v] : options.flag) {
    const dbus_bool_t b = v ? TRUE : FALSE;
    add_entry(&dict, k, DBUS_TYPE_BOOLEAN, &b, "b");
  }
  dbus_message_iter_close_container(&it, &dict);

  DBusError err;
  dbus_error_init(&err);
  Message reply(dbus_connection_send_with_reply_and_block(bus_, call.get(), 10000, &err));
  if (!reply) {
    const std::string why = err.message ? err.message : "no answer";
    dbus_error_free(&err);
    dbus_bus_remove_match(bus_, rule.c_str(), nullptr);
    throw std::runtime_error(std::string("the remote-desktop portal (") + method + "): " + why);
  }
  Answer out;
  const auto end = std::chrono::steady_clock::now() + timeout;
  bool answered = false;
  while (!answered && std::chrono::steady_clock::now() < end) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (!dbus_connection_read_write(bus_, static_cast<int>(std::min<long long>(left.count(), 200)))) break;
    while (Message m{dbus_connection_pop_message(bus_)}) {
      if (!dbus_message_is_signal(m.get(), "org.freedesktop.portal.Request", "Response") ||
          path != (dbus_message_get_path(m.get()) ? dbus_message_get_path(m.get()) : ""))
        continue;
      DBusMessageIter r;
      if (dbus_message_iter_init(m.get(), &r) && dbus_message_iter_get_arg_type(&r) == DBUS_TYPE_UINT32) {
        dbus_uint32_t code = 2;
        dbus_message_iter_get_basic(&r, &code);
        out.code = code;
        dbus_message_iter_next(&r);
        DBusMessageIter arr;
        if (dbus_message_iter_get_arg_type(&r) == DBUS_TYPE_ARRAY) {
          dbus_message_iter_recurse(&r, &arr);
          while (dbus_message_iter_get_arg_type(&arr) == DBUS_TYPE_DICT_ENTRY) {
            DBusMessageIter entry, variant;
            dbus_message_iter_recurse(&arr, &entry);
            const char* key = nullptr;
            dbus_message_iter_get_basic(&entry, &key);
            dbus_message_iter_next(&entry);
            dbus_message_iter_recurse(&entry, &variant);
            const int t = dbus_message_iter_get_arg_type(&variant);
            if (t == DBUS_TYPE_STRING || t == DBUS_TYPE_OBJECT_PATH) {
              const char* v = nullptr;
              dbus_message_iter_get_basic(&variant, &v);
              out.values[key] = v;
            } else if (t == DBUS_TYPE_UINT32) {
              dbus_uint32_t v = 0;
              dbus_message_iter_get_basic(&variant, &v);
              out.values[key] = std::to_string(v);
            } else if (std::string(key) == "streams") {
              out.streams = read_streams(&variant);
            }
            dbus_message_iter_next(&arr);
          }
        }
      }
      answered = true;
      break;
    }
  }
  dbus_bus_remove_match(bus_, rule.c_str(), nullptr);
  if (!answered) throw std::runtime_error(std::string("the remote-desktop portal did not answer ") + method);
  return out;
}

DBusMessage* PortalSession::notify_call(const char* method) const {
  DBusMessage* call = dbus_message_new_method_call(kService, kPath, kRemoteDesktop, method);
  DBusMessageIter it, dict;
  dbus_message_iter_init_append(call, &it);
  const char* s = session_.c_str();
  dbus_message_iter_append_basic(&it, DBUS_TYPE_OBJECT_PATH, &s);
  dbus_message_iter_open_container(&it, DBUS_TYPE_ARRAY, "{sv}", &dict);
  dbus_message_iter_close_container(&it, &dict);
  return call;
}

bool PortalSession::send(DBusMessage* call) {
  Message owned(call);
  return bus_ && call && dbus_connection_send(bus_, call, nullptr);
}

bool PortalSession::flush() {
  if (!bus_) return false;
  // A call that answers: every event before it has reached the portal.
  Message ping(dbus_message_new_method_call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus.Peer", "Ping"));
  dbus_message_set_destination(ping.get(), kService);
  DBusError err;
  dbus_error_init(&err);
  Message reply(dbus_connection_send_with_reply_and_block(bus_, ping.get(), 5000, &err));
  if (!reply) {
    dbus_error_free(&err);
    return false;
  }
  return true;
}

}  // namespace padix::platform::wayland
