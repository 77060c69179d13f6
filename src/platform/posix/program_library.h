// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The libraries the program loads by name at run time (speech engine, tablets, tracker): the
// first candidate that loads and has every function the caller needs.
#include <dlfcn.h>

#include <functional>
#include <string>

namespace padix::platform {

// dlopen of the first of the program's library candidates that loads and that `bind` accepts
// (it takes the functions it needs, false when one is missing); null when none does. `from`
// gets the file it was loaded from.
void* open_program_library(const std::string& name, const std::function<bool(void*)>& bind,
                           std::string* from = nullptr);

// One function of a loaded library; false when it lacks it.
template <typename F>
bool bind_function(void* handle, const char* name, F& out) {
  // POSIX guarantees that a function's address survives the trip through void*.
  out = reinterpret_cast<F>(::dlsym(handle, name));
  return out != nullptr;
}

}  // namespace padix::platform
