// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Starting programs and opening documents with the desktop's default application.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace padix::platform {

enum class ShowState { Normal, Minimized, Maximized, Hidden };

// A document opener that was started, to learn later how it ended.
class Opening {
 public:
  virtual ~Opening() = default;
  // Nothing while the opener runs; then its exit code (0 when the document was handed on).
  virtual std::optional<int> exit_code() const = 0;
};

class Processes {
 public:
  virtual ~Processes() = default;
  // Starts program with its arguments, never through a shell. False when it cannot start.
  virtual bool start(const std::string& program, const std::vector<std::string>& args,
                     ShowState show) = 0;
  // Opens a file or address with the desktop's default application.
  virtual bool open_document(const std::string& path) = 0;
  // The same, for a document the user asked to see and must hear about when it cannot be
  // shown: nullptr when no opener can start; else the opener, whose exit code says whether an
  // application was found. Backends that cannot tell report success.
  virtual std::shared_ptr<const Opening> open_document_watched(const std::string& path) {
    struct Done : Opening {
      std::optional<int> exit_code() const override { return 0; }
    };
    if (!open_document(path)) return nullptr;
    return std::make_shared<Done>();
  }

  // The process id of the program start() began last; 0 when the backend cannot tell.
  virtual int last_started() const { return 0; }
  // True when process `pid` belongs to the launch of `root`: it is root, descends from it, or
  // is an orphan of root's tree kept under this program.
  virtual bool in_launch(int pid, int root) { return pid != 0 && pid == root; }
  // True while any process of root's launch still runs.
  virtual bool launch_running(int /*root*/) { return false; }
};

}  // namespace padix::platform
