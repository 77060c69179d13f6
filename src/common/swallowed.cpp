// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "common/swallowed.h"

#include <cstdio>
#include <exception>

#include "common/failure.h"

namespace padix {

void report_swallowed(std::string_view where) noexcept {
  const int n = static_cast<int>(where.size());
  try {
    throw;
  } catch (const Failure& f) {
    std::fprintf(stderr, "padix: %.*s: failure %d\n", n, where.data(), f.code());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "padix: %.*s: %s\n", n, where.data(), e.what());
  } catch (...) {
    std::fprintf(stderr, "padix: %.*s: unknown failure\n", n, where.data());
  }
}

}  // namespace padix
