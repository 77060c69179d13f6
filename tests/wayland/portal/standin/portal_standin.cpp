// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// A stand-in for the desktop's RemoteDesktop portal on a private session bus, for logic tests
// of the portal client: it answers CreateSession, SelectDevices and Start the way the portal
// does (a Request object, then its Response signal), and writes every call to a log. Its
// session has two monitors side by side: stream 42 at 0,0 (1280x800), stream 43 at 1280,0
// (1024x768).
//
//   padix_portal_standin LOG allow|refuse|keyboard|nocast [TOKEN-PREFIX]
//
// "keyboard" grants the keyboard alone; "nocast" grants both devices but no screen-cast streams.
#include <dbus/dbus.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>

namespace {

std::map<std::string, std::string> read_options(DBusMessageIter* it) {
  std::map<std::string, std::string> out;
  DBusMessageIter arr;
  dbus_message_iter_recurse(it, &arr);
  while (dbus_message_iter_get_arg_type(&arr) == DBUS_TYPE_DICT_ENTRY) {
    DBusMessageIter entry, variant;
    dbus_message_iter_recurse(&arr, &entry);
    const char* key = nullptr;
    dbus_message_iter_get_basic(&entry, &key);
    dbus_message_iter_next(&entry);
    dbus_message_iter_recurse(&entry, &variant);
    if (dbus_message_iter_get_arg_type(&variant) == DBUS_TYPE_STRING) {
      const char* v = nullptr;
      dbus_message_iter_get_basic(&variant, &v);
      out[key] = v;
    } else if (dbus_message_iter_get_arg_type(&variant) == DBUS_TYPE_UINT32) {
      dbus_uint32_t v = 0;
      dbus_message_iter_get_basic(&variant, &v);
      out[key] = std::to_string(v);
    } else if (dbus_message_iter_get_arg_type(&variant) == DBUS_TYPE_BOOLEAN) {
      dbus_bool_t v = FALSE;
      dbus_message_iter_get_basic(&variant, &v);
      out[key] = v ? "true" : "false";
    }
    dbus_message_iter_next(&arr);
  }
  return out;
}

void add(DBusMessageIter* dict, const char* key, int type, const void* v, const char* sig) {
  DBusMessageIter entry, variant;
  dbus_message_iter_open_container(dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
  dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
  dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, sig, &variant);
  dbus_message_iter_append_basic(&variant, type, v);
  dbus_message_iter_close_container(&entry, &variant);
  dbus_message_iter_close_container(dict, &entry);
}

// "streams": a(ua{sv}), a node id with each monitor's position and size.
void add_streams(DBusMessageIter* dict) {
  DBusMessageIter entry, variant, arr;
  const char* key = "streams";
  dbus_message_iter_open_container(dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
  dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
  dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "a(ua{sv})", &variant);
  dbus_message_iter_open_container(&variant, DBUS_TYPE_ARRAY, "(ua{sv})", &arr);
  const struct {
    dbus_uint32_t node;
    dbus_int32_t position[2], size[2];
  } monitors[] = {{42, {0, 0}, {1280, 800}}, {43, {1280, 0}, {1024, 768}}};
  for (const auto& mon : monitors) {
    DBusMessageIter st, props;
    dbus_message_iter_open_container(&arr, DBUS_TYPE_STRUCT, nullptr, &st);
    dbus_message_iter_append_basic(&st, DBUS_TYPE_UINT32, &mon.node);
    dbus_message_iter_open_container(&st, DBUS_TYPE_ARRAY, "{sv}", &props);
    const std::pair<const char*, const dbus_int32_t*> pairs[] = {{"position", mon.position}, {"size", mon.size}};
    for (const auto& [name, v] : pairs) {
      DBusMessageIter e, var, pair;
      dbus_message_iter_open_container(&props, DBUS_TYPE_DICT_ENTRY, nullptr, &e);
      dbus_message_iter_append_basic(&e, DBUS_TYPE_STRING, &name);
      dbus_message_iter_open_container(&e, DBUS_TYPE_VARIANT, "(ii)", &var);
      dbus_message_iter_open_container(&var, DBUS_TYPE_STRUCT, nullptr, &pair);
      dbus_message_iter_append_basic(&pair, DBUS_TYPE_INT32, &v[0]);
      dbus_message_iter_append_basic(&pair, DBUS_TYPE_INT32, &v[1]);
      dbus_message_iter_close_container(&var, &pair);
      dbus_message_iter_close_container(&e, &var);
      dbus_message_iter_close_container(&props, &e);
    }
    dbus_message_iter_close_container(&st, &props);
    dbus_message_iter_close_container(&arr, &st);
  }
  dbus_message_iter_close_container(&variant, &arr);
  dbus_message_iter_close_container(&entry, &variant);
  dbus_message_iter_close_container(dict, &entry);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  std::ofstream log(argv[1], std::ios::app);
  const bool refuse = std::strcmp(argv[2], "refuse") == 0;
  const bool keyboard_only = std::strcmp(argv[2], "keyboard") == 0;
  const bool no_cast = keyboard_only || std::strcmp(argv[2], "nocast") == 0;
  const std::string prefix = argc > 3 ? argv[3] : "token";
  DBusError err;
  dbus_error_init(&err);
  DBusConnection* bus = dbus_bus_get(DBUS_BUS_SESSION, &err);
  if (!bus) return 1;
  if (dbus_bus_request_name(bus, "org.freedesktop.portal.Desktop", DBUS_NAME_FLAG_DO_NOT_QUEUE, &err) !=
      DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER)
    return 1;
  log << "ready" << std::endl;
  int starts = 0;
  while (dbus_connection_read_write(bus, -1)) {
    while (DBusMessage* m = dbus_connection_pop_message(bus)) {
      if (dbus_message_get_type(m) != DBUS_MESSAGE_TYPE_METHOD_CALL) {
        dbus_message_unref(m);
        continue;
      }
      const std::string member = dbus_message_get_member(m);
      std::string sender = dbus_message_get_sender(m) + 1;
      for (char& c : sender)
        if (c == '.') c = '_';
      DBusMessageIter it;
      dbus_message_iter_init(m, &it);
      std::string session;
      if (dbus_message_iter_get_arg_type(&it) == DBUS_TYPE_OBJECT_PATH) {
        const char* s = nullptr;
        dbus_message_iter_get_basic(&it, &s);
        session = s;
        dbus_message_iter_next(&it);
      }
      if (member == "Start") dbus_message_iter_next(&it);  // the parent window
      if (member == "NotifyKeyboardKeysym") {
        dbus_message_iter_next(&it);  // options
        dbus_int32_t sym = 0;
        dbus_uint32_t state = 0;
        dbus_message_iter_get_basic(&it, &sym);
        dbus_message_iter_next(&it);
        dbus_message_iter_get_basic(&it, &state);
        log << "keysym " << sym << " " << state << std::endl;
      } else if (member == "NotifyPointerMotionAbsolute") {
        dbus_message_iter_next(&it);
        dbus_uint32_t stream = 0;
        double x = 0, y = 0;
        dbus_message_iter_get_basic(&it, &stream);
        dbus_message_iter_next(&it);
        dbus_message_iter_get_basic(&it, &x);
        dbus_message_iter_next(&it);
        dbus_message_iter_get_basic(&it, &y);
        log << "absolute " << stream << " " << x << " " << y << std::endl;
      } else if (member == "NotifyPointerMotion") {
        dbus_message_iter_next(&it);
        double dx = 0, dy = 0;
        dbus_message_iter_get_basic(&it, &dx);
        dbus_message_iter_next(&it);
        dbus_message_iter_get_basic(&it, &dy);
        log << "motion " << dx << " " << dy << std::endl;
      } else if (member == "NotifyPointerButton") {
        dbus_message_iter_next(&it);
        dbus_int32_t button = 0;
        dbus_uint32_t state = 0;
        dbus_message_iter_get_basic(&it, &button);
        dbus_message_iter_next(&it);
        dbus_message_iter_get_basic(&it, &state);
        log << "button " << button << " " << state << std::endl;
      } else if (member == "Close") {
        log << "close " << dbus_message_get_path(m) << std::endl;
      }
      if (member == "CreateSession" || member == "SelectDevices" || member == "SelectSources" || member == "Start") {
        std::map<std::string, std::string> o = read_options(&it);
        std::string line = member;
        for (const auto& [k, v] : o) line += " " + k + "=" + v;
        if (!session.empty()) line += " session=" + session;
        line += std::string(" interface=") + dbus_message_get_interface(m);
        log << line << std::endl;
        const std::string request = "/org/freedesktop/portal/desktop/request/" + sender + "/" + o["handle_token"];
        DBusMessage* reply = dbus_message_new_method_return(m);
        const char* rp = request.c_str();
        dbus_message_append_args(reply, DBUS_TYPE_OBJECT_PATH, &rp, DBUS_TYPE_INVALID);
        dbus_connection_send(bus, reply, nullptr);
        dbus_message_unref(reply);

        DBusMessage* sig = dbus_message_new_signal(request.c_str(), "org.freedesktop.portal.Request", "Response");
        DBusMessageIter s, dict;
        dbus_message_iter_init_append(sig, &s);
        const dbus_uint32_t code = member == "Start" && refuse ? 1 : 0;
        dbus_message_iter_append_basic(&s, DBUS_TYPE_UINT32, &code);
        dbus_message_iter_open_container(&s, DBUS_TYPE_ARRAY, "{sv}", &dict);
        const std::string session_path = "/org/freedesktop/portal/desktop/session/" + sender + "/" + o["session_handle_token"];
        const std::string token = prefix + "-" + std::to_string(member == "Start" ? ++starts : starts);
        if (member == "CreateSession") {
          const char* v = session_path.c_str();
          add(&dict, "session_handle", DBUS_TYPE_STRING, &v, "s");
        } else if (member == "Start" && !refuse) {
          const dbus_uint32_t devices = keyboard_only ? 1 : 3;
          add(&dict, "devices", DBUS_TYPE_UINT32, &devices, "u");
          if (!no_cast) add_streams(&dict);
          const char* v = token.c_str();
          add(&dict, "restore_token", DBUS_TYPE_STRING, &v, "s");
        }
        dbus_message_iter_close_container(&s, &dict);
        dbus_connection_send(bus, sig, nullptr);
        dbus_message_unref(sig);
      } else if (dbus_message_get_no_reply(m) == FALSE) {
        DBusMessage* reply = dbus_message_new_method_return(m);
        dbus_connection_send(bus, reply, nullptr);
        dbus_message_unref(reply);
      }
      dbus_connection_flush(bus);
      dbus_message_unref(m);
    }
  }
  return 0;
}
