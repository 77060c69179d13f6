#include "platform/wayland/portal_keys.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "platform/wayland/own_keymap.h"

namespace padix::platform::wayland {

namespace {

constexpr const char* kService = "org.freedesktop.portal.Desktop";
constexpr const char* kPath = "/org/freedesktop/portal/desktop";
constexpr const char* kRemoteDesktop = "org.freedesktop.portal.RemoteDesktop";
constexpr std::uint32_t kKeyboard = 1, kPointer = 2;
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

// The string and uint32 values of an a{sv}, as text.
std::map<std::string, std::string> read_dict(DBusMessageIter* it) {
  std::map<std::string, std::string> out;
  if (dbus_message_iter_get_arg_type(it) != DBUS_TYPE_ARRAY) return out;
  DBusMessageIter arr;
  dbus_message_iter_recurse(it, &arr);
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
      out[key] = v;
    } else if (t == DBUS_TYPE_UINT32) {
      dbus_uint32_t v = 0;
      dbus_message_iter_get_basic(&variant, &v);
      out[key] = std::to_string(v);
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
  std::perror(("padix: the keyboard permission cannot be kept in " + file).c_str());
  ::unlink(tmp.c_str());
}

}  // namespace

PortalKeys::PortalKeys(const std::string& token_file, const std::string& bus_address,
                       std::chrono::milliseconds answer_timeout) {
  DBusError err;
  dbus_error_init(&err);
  if (bus_address.empty()) {
    bus_ = dbus_bus_get_private(DBUS_BUS_SESSION, &err);
  } else {
    bus_ = dbus_connection_open_private(bus_address.c_str(), &err);
    if (bus_ && !dbus_bus_register(bus_, &err)) {
      dbus_connection_close(bus_);
      dbus_connection_unref(bus_);
      bus_ = nullptr;
    }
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

  const auto fail = [this](const std::string& why) {
    dbus_connection_close(bus_);
    dbus_connection_unref(bus_);
    bus_ = nullptr;
    throw std::runtime_error(why);
  };
  const std::chrono::milliseconds quick{10000};
  auto [code, created] = request("CreateSession", {}, {{"session_handle_token", "padix"}}, {}, false, false, quick);
  if (code != 0 || created["session_handle"].empty()) fail("the remote-desktop portal made no session");
  session_ = created["session_handle"];

  std::map<std::string, std::string> select_str;
  const std::string stored = read_token(token_file);
  if (!stored.empty()) select_str["restore_token"] = stored;
  auto [select_code, selected] = request("SelectDevices", {}, select_str,
                                         {{"types", kKeyboard | kPointer}, {"persist_mode", kPersistUntilRevoked}},
                                         true, false, quick);
  if (select_code != 0) fail("the remote-desktop portal refused the devices");
  auto [start_code, started] = request("Start", {}, {}, {}, true, true, answer_timeout);
  if (start_code == 1) {
    dbus_connection_close(bus_);
    dbus_connection_unref(bus_);
    bus_ = nullptr;
    throw PortalRefused("the user did not allow Padix to type");
  }
  if (start_code != 0) fail("the remote-desktop portal did not start");
  if (started.count("devices") && !(std::stoul(started["devices"]) & kKeyboard))
    fail("the remote-desktop portal gave no keyboard");
  write_token(token_file, started["restore_token"]);
}

PortalKeys::~PortalKeys() {
  if (!bus_) return;
  if (!session_.empty()) {
    Message m(dbus_message_new_method_call(kService, session_.c_str(), "org.freedesktop.portal.Session", "Close"));
    if (m) {
      dbus_connection_send(bus_, m.get(), nullptr);
      dbus_connection_flush(bus_);
    }
  }
  dbus_connection_close(bus_);
  dbus_connection_unref(bus_);
}

std::pair<std::uint32_t, PortalKeys::Results> PortalKeys::request(
    const char* method, const std::string&, const std::map<std::string, std::string>& str_options,
    const std::map<std::string, std::uint32_t>& uint_options, bool with_session, bool with_parent,
    std::chrono::milliseconds timeout) {
  const std::string token = "padix" + std::to_string(++tokens_);
  const std::string path = std::string(kPath) + "/request/" + sender_ + "/" + token;
  // Listening before the call: the answer may come before the call returns.
  const std::string rule = "type='signal',interface='org.freedesktop.portal.Request',member='Response',path='" + path + "'";
  dbus_bus_add_match(bus_, rule.c_str(), nullptr);

  Message call(dbus_message_new_method_call(kService, kPath, kRemoteDesktop, method));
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
  const char* t = token.c_str();
  add_entry(&dict, "handle_token", DBUS_TYPE_STRING, &t, "s");
  for (const auto& [k, v] : str_options) {
    const char* s = v.c_str();
    add_entry(&dict, k, DBUS_TYPE_STRING, &s, "s");
  }
  for (const auto& [k, v] : uint_options) {
    const dbus_uint32_t u = v;
    add_entry(&dict, k, DBUS_TYPE_UINT32, &u, "u");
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
  std::pair<std::uint32_t, Results> out{2, {}};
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
        dbus_message_iter_next(&r);
        out = {code, read_dict(&r)};
      }
      answered = true;
      break;
    }
  }
  dbus_bus_remove_match(bus_, rule.c_str(), nullptr);
  if (!answered) throw std::runtime_error(std::string("the remote-desktop portal did not answer ") + method);
  return out;
}

bool PortalKeys::keysym(std::uint32_t sym, bool down) {
  Message call(dbus_message_new_method_call(kService, kPath, kRemoteDesktop, "NotifyKeyboardKeysym"));
  DBusMessageIter it, dict;
  dbus_message_iter_init_append(call.get(), &it);
  const char* s = session_.c_str();
  dbus_message_iter_append_basic(&it, DBUS_TYPE_OBJECT_PATH, &s);
  dbus_message_iter_open_container(&it, DBUS_TYPE_ARRAY, "{sv}", &dict);
  dbus_message_iter_close_container(&it, &dict);
  const dbus_int32_t k = static_cast<dbus_int32_t>(sym);
  const dbus_uint32_t state = down ? 1 : 0;
  dbus_message_iter_append_basic(&it, DBUS_TYPE_INT32, &k);
  dbus_message_iter_append_basic(&it, DBUS_TYPE_UINT32, &state);
  return dbus_connection_send(bus_, call.get(), nullptr);
}

bool PortalKeys::send_keys(const std::vector<KeyStroke>& strokes) {
  if (!bus_) return false;
  bool ok = true;
  std::vector<std::uint32_t> down;
  for (const KeyStroke& st : strokes) {
    if (st.kind == KeyStroke::Kind::Char) {
      const std::uint32_t sym = keysym_of_char(st.ch);
      if (!sym) continue;
      ok = keysym(sym, true) && keysym(sym, false) && ok;
      continue;
    }
    const std::uint32_t sym = keysym_of_key(st.key);
    const bool press = st.kind == KeyStroke::Kind::Down;
    ok = keysym(sym, press) && ok;
    if (press) down.push_back(sym);
    else std::erase(down, sym);
  }
  for (auto it = down.rbegin(); it != down.rend(); ++it) keysym(*it, false);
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
  return ok;
}

}  // namespace padix::platform::wayland
