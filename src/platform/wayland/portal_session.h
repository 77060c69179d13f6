// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// A session of the desktop's RemoteDesktop portal (org.freedesktop.portal.RemoteDesktop over the
// session bus), for GNOME and KDE on Wayland: keyboard and pointer in one question to the user,
// and a monitor screen-cast source on the same session, whose streams give the pointer's
// absolute coordinates. The restore token the portal gives back is kept, so later starts ask
// nothing. Shared by the portal's keys and pointer; the session is closed with the last of them.
#include <dbus/dbus.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace padix::platform::wayland {

// The user (or the desktop's policy) said no to the portal's question.
class PortalRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PortalSession {
 public:
  // How long the user may take to answer the portal's question.
  static constexpr std::chrono::seconds kAnswerTimeout{120};

  // A screen-cast stream: the portal's node id and the monitor's place in the desktop's layout.
  struct Stream {
    std::uint32_t node = 0;
    int x = 0, y = 0, width = 0, height = 0;
  };

  // Opens a session on the bus at `bus_address` (the session bus when empty), with the restore
  // token kept in `token_file` if any, and writes the new token there (user-only). Throws
  // PortalRefused when refused, std::runtime_error when there is no portal or it fails.
  PortalSession(const std::string& token_file, const std::string& bus_address = {},
                std::chrono::milliseconds answer_timeout = kAnswerTimeout);
  ~PortalSession();
  PortalSession(const PortalSession&) = delete;
  PortalSession& operator=(const PortalSession&) = delete;

  bool keyboard() const { return devices_ & 1; }
  bool pointer() const { return devices_ & 2; }
  // The monitors the session may place the pointer on; empty when the desktop gave none.
  const std::vector<Stream>& streams() const { return streams_; }

  // A RemoteDesktop Notify* call with the session and empty options already in it; the caller
  // appends the rest and hands it to send().
  DBusMessage* notify_call(const char* method) const;
  // Sends and frees the call; false when it could not be queued.
  bool send(DBusMessage* call);
  // Waits until every call sent so far has reached the portal; false when it does not answer.
  bool flush();

 private:
  struct Answer {
    std::uint32_t code = 2;
    std::map<std::string, std::string> values;  // string and uint32 results, as text
    std::vector<Stream> streams;
  };
  struct Options {
    std::map<std::string, std::string> text;
    std::map<std::string, std::uint32_t> number;
    std::map<std::string, bool> flag;
  };
  // Calls a portal method that answers through a Request object; its response code and results.
  Answer request(const char* interface, const char* method, Options options, bool with_session,
                 bool with_parent, std::chrono::milliseconds timeout);
  void close_bus();

  DBusConnection* bus_ = nullptr;
  std::string sender_;   // our unique name as the portal writes it in object paths
  std::string session_;  // the session's object path
  int tokens_ = 0;
  std::uint32_t devices_ = 0;
  std::vector<Stream> streams_;
};

}  // namespace padix::platform::wayland
