// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Programs started with posix_spawnp (never through a shell) and documents opened with
// xdg-open. Every child is reaped by a thread that waits for it, so none is left a zombie.
#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/processes.h"

namespace padix::platform::posix {

class PosixProcesses : public Processes {
 public:
  // Makes this program the keeper of orphans of its launches (a launcher script that starts
  // the real program and exits), so their windows can still be traced to the launch.
  PosixProcesses();

  // The show state has no X11 counterpart a launcher can impose; it is ignored.
  bool start(const std::string& program, const std::vector<std::string>& args,
             ShowState show) override;
  bool open_document(const std::string& path) override;
  std::shared_ptr<const Opening> open_document_watched(const std::string& path) override;
  int last_started() const override { return static_cast<int>(last_pid_); }
  bool in_launch(int pid, int root) override;
  bool launch_running(int root) override;

  // Process id of the last program started, 0 before any; tests use it to clean up.
  pid_t last_pid() const { return last_pid_; }

  // Program used to open documents ("xdg-open").
  std::string opener = "xdg-open";

 private:
  class Watched;
  // `watch`, when given, receives the exit code once the child has ended.
  bool spawn(const std::string& program, const std::vector<std::string>& args,
             std::shared_ptr<Watched> watch = nullptr);
  pid_t last_pid_ = 0;
};

}  // namespace padix::platform::posix
