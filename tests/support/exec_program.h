// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// In a forked child: becomes the program (found on PATH) with exactly the given environment;
// exits 127 when it cannot be started.
#include <unistd.h>

#include <string>
#include <vector>

namespace padix::testsupport {

[[noreturn]] inline void exec_program(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
  std::vector<char*> a, e;
  for (const auto& s : argv) a.push_back(const_cast<char*>(s.c_str()));
  a.push_back(nullptr);
  for (const auto& s : env) e.push_back(const_cast<char*>(s.c_str()));
  e.push_back(nullptr);
  ::execvpe(a[0], a.data(), e.data());
  _exit(127);
}

}  // namespace padix::testsupport
