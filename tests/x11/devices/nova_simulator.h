// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The serial tablet simulator (tests/support/nova_simulator.cpp) as a test sees it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "x11/support/x11_harness.h"

namespace padix::x11test {

class NovaSimulator {
 public:
  explicit NovaSimulator(const std::string& dir) : link_(dir + "/ttyNOVA"), control_(dir + "/nova.ctl"),
                                                   log_(dir + "/nova.log") {
    ::mkfifo(control_.c_str(), 0600);
    pid_ = spawn({PADIX_NOVA_SIMULATOR, link_, control_, log_});
    ctl_ = ::open(control_.c_str(), O_WRONLY);
    wait_until([&] { return log().find("ready") != std::string::npos; });
  }
  ~NovaSimulator() {
    send("quit");
    if (ctl_ >= 0) ::close(ctl_);
    stop(pid_);
  }
  const std::string& link() const { return link_; }
  std::string log() const { return read_file(log_); }
  void send(const std::string& line) {
    const std::string l = line + "\n";
    if (ctl_ >= 0 && ::write(ctl_, l.data(), l.size()) < 0) return;
  }
  // Holds the pen down at (x, y) for ms, then lifts it.
  void tap(int x, int y, int ms) {
    send("press " + std::to_string(x) + " " + std::to_string(y));
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    send("release");
  }
  bool streaming() const { return log().find("@X") != std::string::npos; }

 private:
  std::string link_, control_, log_;
  pid_t pid_ = -1;
  int ctl_ = -1;
};

}  // namespace padix::x11test
