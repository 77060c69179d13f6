// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "platform/posix/program_library.h"

#include "platform/installation.h"

namespace padix::platform {

void* open_program_library(const std::string& name, const std::function<bool(void*)>& bind,
                           std::string* from) {
  for (const std::string& c : library_candidates(name)) {
    void* h = ::dlopen(c.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h) continue;
    if (bind(h)) {
      if (from) *from = c;
      return h;
    }
    ::dlclose(h);  // nothing of it has run yet
  }
  return nullptr;
}

}  // namespace padix::platform
